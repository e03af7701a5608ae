#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"

#include <QObject>

#include <map>
#include <memory>

/// Volume and panning of a sound.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

/// One start of a clip. Its end is known from the clock, since a machine without an
/// output device never reports a clip as finished.
class SoundChannel {
public:
    SoundChannel(Hub& hub, QString clip, Clock::Ms duration);
    void stop();
    /// Time left until the clip ends; zero once it has ended or been stopped.
    Clock::Ms remaining() const;

private:
    Hub& hub_;
    QString clip_;
    Clock::Ms endsAt_;
    bool stopped_ = false;
};

/// Music streamed from an address: fetched once, then played from memory as often as
/// asked. A player made with an empty address stays silent.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int loopForever = 2147483647;

    SoundPlayer(Hub& hub, QString address, bool autoPlay = true);

    void play(int loops = loopForever, SoundTransform transform = {});
    /// Takes the loops and transform of the next resume without starting.
    void keep(int loops, SoundTransform transform);
    void stop();
    /// Starts again from the beginning with the kept loops and transform.
    void resume();
    bool playing() const { return playing_; }
    const QString& address() const { return address_; }

private:
    void start();

    Hub& hub_;
    QString address_;
    QByteArray data_;
    bool loaded_ = false;
    bool playing_ = false;
    int loops_ = 0;
    SoundTransform transform_;
};

/// The sound effects and music of the client: named clips, the player's two switches
/// kept in the local store, a one-shot mute, chips sounds that never pile up, and one
/// music player per address.
class SSounds : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    Q_PROPERTY(bool disabledMusic READ disabledMusic WRITE setDisabledMusic NOTIFY disabledMusicChanged)
    TESSELO_SERVICE(SSounds)
public:
    static constexpr auto muteWindow = 1s;
    static constexpr auto chipsOverlap = 100ms;

    explicit SSounds(Hub& hub);
    ~SSounds() override;

    /// Plays a clip once from its start; nothing while effects are off or muted once.
    std::shared_ptr<SoundChannel> play(const QString& clip, SoundTransform transform = {});
    /// Plays a clip once whatever the switch and the one-shot mute, for the callers that
    /// test the switch themselves.
    std::shared_ptr<SoundChannel> playDirectly(const QString& clip, SoundTransform transform = {});
    void playPlusMoney();
    void playMinusMoney();

    bool disabled() const { return disabled_; }
    void setDisabled(bool value);
    bool disabledMusic() const { return disabledMusic_; }
    void setDisabledMusic(bool value);
    bool disableOnce() const { return disableOnce_; }
    /// Arms the one-shot mute: the next effect, and any within a second of it, is silent.
    void setDisableOnce(bool value);

    void playURL(const QString& address, int loops = SoundPlayer::loopForever, SoundTransform transform = {});
    void stopURL(const QString& address = {});
    SoundPlayer* activePlayer() const { return active_; }

signals:
    void disabledChanged();
    void disabledMusicChanged();

private:
    /// True when the one-shot mute swallowed this effect.
    bool swallowed();
    void playChips(const QString& clip, std::shared_ptr<SoundChannel>& channel);

    Hub& hub_;
    bool disabled_ = false;
    bool disabledMusic_ = false;
    bool disableOnce_ = false;
    Clock::Handle muteClear_ = 0;
    std::shared_ptr<SoundChannel> plusMoney_;
    std::shared_ptr<SoundChannel> minusMoney_;
    std::map<QString, std::unique_ptr<SoundPlayer>> players_;
    SoundPlayer* active_ = nullptr;
};
