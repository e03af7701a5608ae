#pragma once

#include "platform/Audio.h"

#include <QBuffer>
#include <QByteArray>

#include <map>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

/// Sound through Qt Multimedia. The clips are the WAV files of one folder (a resource
/// folder, as a rule), each played by a sound effect of its own; the music is one
/// player fed from memory. The lengths of the clips are read from their headers at
/// once, but no audio object is made before it is first needed and an output device
/// exists, since the player alone blocks for a tenth of a second and takes megabytes.
/// Without a device everything is silent. Panning is not supported by the effects and
/// is ignored.
class QtAudio : public Audio {
    Q_OBJECT
public:
    explicit QtAudio(QString clipFolder, QObject* parent = nullptr);
    ~QtAudio() override;

    void playClip(const QString& name, double volume, double pan) override;
    std::chrono::milliseconds clipDuration(const QString& name) const override;
    void stopClip(const QString& name) override;
    void playMusic(const QByteArray& data, int loops, double volume) override;
    void stopMusic() override;

    /// The playing time of the samples of a PCM WAV file, from its header; zero for
    /// anything else.
    static std::chrono::milliseconds wavDuration(const QByteArray& file);

private:
    static bool hasOutput();
    QSoundEffect* effect(const QString& name);
    bool makePlayer();

    QString folder_;
    std::map<QString, std::chrono::milliseconds> durations_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    QByteArray musicData_;
    QBuffer musicBuffer_;
};
