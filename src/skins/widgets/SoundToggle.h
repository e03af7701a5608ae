#pragma once

#include <QObject>
#include <QQmlEngine>

/// The rules of the sound toggle GSoundsButton: which of its three buttons shows for
/// a pair of switch values, and what each click does. A click first asks for the click
/// sound, while the switches still hold their old values, then changes one switch of
/// SSounds. The switches belong to SSounds; the toggle mirrors them for the layout to
/// bind and keeps nothing of its own.
class SoundToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool effectsOff READ effectsOff WRITE setEffectsOff NOTIFY showingChanged)
    Q_PROPERTY(bool musicOff READ musicOff WRITE setMusicOff NOTIFY showingChanged)
    Q_PROPERTY(Button showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(bool soundsDisabled READ soundsDisabled NOTIFY switchesChanged)
    Q_PROPERTY(bool musicDisabled READ musicDisabled NOTIFY switchesChanged)
public:
    enum class Button { Music, Sound, Muted };
    Q_ENUM(Button)

    explicit SoundToggle(QObject* parent = nullptr);

    /// The muted button while effects are off; else the music button while music is on
    /// and the sound button while it is off.
    static Button buttonFor(bool effectsOff, bool musicOff);

    bool effectsOff() const { return effectsOff_; }
    void setEffectsOff(bool value);
    bool musicOff() const { return musicOff_; }
    void setMusicOff(bool value);
    Button showing() const { return buttonFor(effectsOff_, musicOff_); }
    /// The switches of SSounds as they stand.
    static bool soundsDisabled();
    static bool musicDisabled();

    /// The music button: music off.
    Q_INVOKABLE void clickMusic();
    /// The sound button: effects off.
    Q_INVOKABLE void clickSound();
    /// The muted button: effects on again; music is left as it is.
    Q_INVOKABLE void clickMuted();

signals:
    void showingChanged();
    void switchesChanged();

private:
    static void playClick();

    bool effectsOff_ = false;
    bool musicOff_ = false;
};
