#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>

/// Sound output. Effects are named clips delivered with the client; music is a whole
/// file held in memory. Without an output device everything plays silently, and callers
/// track the ends of clips on the clock, never by asking the output.
class Audio : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void playClip(const QString& name, double volume, double pan) = 0;
    /// Length of a clip; zero for an unknown one.
    virtual std::chrono::milliseconds clipDuration(const QString& name) const = 0;
    virtual void stopClip(const QString& name) = 0;
    /// Plays data from its start, loops times in all (at least once).
    virtual void playMusic(const QByteArray& data, int loops, double volume) = 0;
    virtual void stopMusic() = 0;
};

/// Silence, for machines and tests without sound.
class NullAudio : public Audio {
    Q_OBJECT
public:
    using Audio::Audio;
    void playClip(const QString&, double, double) override { }
    std::chrono::milliseconds clipDuration(const QString&) const override { return {}; }
    void stopClip(const QString&) override { }
    void playMusic(const QByteArray&, int, double) override { }
    void stopMusic() override { }
};
