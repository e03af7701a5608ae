/*
 * Plays short WAV clips and one piece of music through Qt Multimedia. The constructor scans the
 * clip folder once and records a length for each file it can open, and that table then decides
 * which names effect() makes a sound for. Effects and the music player are made on first use and
 * kept, so playClip and stopClip act on the same object for a name. The music is read from a
 * buffer over a member's bytes, which must stay in place while the player reads them.
 */
#include "platform/QtAudio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QtEndian>

#include <limits>

namespace {

/// The header of a WAV file ends well before this; only this much is read of a clip.
constexpr qint64 wavHeaderBytes = 4096;
constexpr quint16 pcmFormat = 1;
constexpr quint16 extensibleFormat = 0xFFFE;
/// The name the player is told for the music, which lets it pick its decoder.
const QString musicName = QStringLiteral("lobby.mp3");

quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }

} // namespace

std::chrono::milliseconds QtAudio::wavDuration(const QByteArray& file)
{
    const char* d = file.constData();
    const qsizetype size = file.size();
    // The smallest header is 12 bytes: the id, a length, and the form type at offset 8.
    if (size < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {};
    // Stays zero until a format chunk has been read, so a data chunk that comes first yields no
    // length instead of a division by zero.
    quint32 byteRate = 0;
    // Chunks follow one another, each an id, a length and the data padded to even.
    for (qsizetype at = 12; at + 8 <= size;) {
        const QByteArray id = file.mid(at, 4);
        const quint32 length = u32(d + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (length < 16 || body + 16 > size)
                return {};
            const quint16 format = u16(d + body);
            if (format != pcmFormat && format != extensibleFormat)
                return {};
            byteRate = u32(d + body + 8);
        } else if (id == "data") {
            if (byteRate == 0)
                return {};
            // Only the length field of the data chunk is used, so the samples themselves need not
            // have been read. 88200 bytes at 44100 bytes a second give 88200 * 1000 / 44100 = 2000
            // ms; the 64-bit product cannot overflow.
            return std::chrono::milliseconds(qint64(length) * 1000 / byteRate);
        }
        // An odd chunk has one pad byte: a body at 20 with length 5 puts the next chunk at 20 + 5
        // + 1 = 26.
        at = body + qsizetype(length) + (length & 1);
    }
    return {};
}

QtAudio::QtAudio(QString clipFolder, QObject* parent)
    : Audio(parent)
    , folder_(std::move(clipFolder))
{
    const QDir dir(folder_);
    for (const QString& file : dir.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        QFile clip(dir.filePath(file));
        // The key is the file name without ".wav". A file whose header is not understood is still
        // entered, with length zero, so it can be played.
        if (clip.open(QIODevice::ReadOnly))
            durations_[file.chopped(4)] = wavDuration(clip.read(wavHeaderBytes));
    }
}

QtAudio::~QtAudio()
{
    // Members are destroyed in reverse order, the buffer before the player that reads it, so
    // playback ends here first.
    if (player_)
        player_->stop();
}

bool QtAudio::hasOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

std::chrono::milliseconds QtAudio::clipDuration(const QString& name) const
{
    const auto it = durations_.find(name);
    return it == durations_.end() ? std::chrono::milliseconds(0) : it->second;
}

QSoundEffect* QtAudio::effect(const QString& name)
{
    if (auto it = effects_.find(name); it != effects_.end())
        return it->second.get();
    // A missing device is not remembered; a later call tries again.
    if (!durations_.count(name) || !hasOutput())
        return nullptr;
    auto made = std::make_unique<QSoundEffect>();
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".wav"));
    // A resource path such as ":/a/b.wav" has to become "qrc:/a/b.wav" to be a URL.
    made->setSource(path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path));
    return effects_.emplace(name, std::move(made)).first->second.get();
}

void QtAudio::playClip(const QString& name, double volume, double)
{
    if (QSoundEffect* clip = effect(name)) {
        clip->setVolume(float(volume));
        // A clip asked for again while it plays starts over.
        clip->stop();
        clip->play();
    }
}

void QtAudio::stopClip(const QString& name)
{
    if (auto it = effects_.find(name); it != effects_.end())
        it->second->stop();
}

bool QtAudio::makePlayer()
{
    if (player_)
        return true;
    if (!hasOutput())
        return false;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    return true;
}

void QtAudio::playMusic(const QByteArray& data, int loops, double volume)
{
    if (data.isEmpty() || !makePlayer())
        return;
    player_->stop();
    if (data != musicData_ || !musicBuffer_.isOpen()) {
        // The player lets go of the buffer before it is refilled, and the buffer is closed first
        // because QBuffer refuses new data while open.
        player_->setSourceDevice(nullptr);
        musicBuffer_.close();
        musicData_ = data;
        musicBuffer_.setData(musicData_);
        musicBuffer_.open(QIODevice::ReadOnly);
        player_->setSourceDevice(&musicBuffer_, QUrl(musicName));
    } else {
        player_->setPosition(0);
    }
    // The largest int stands for endless play; zero or less plays once.
    player_->setLoops(
        loops == std::numeric_limits<int>::max() ? int(QMediaPlayer::Infinite) : std::max(1, loops));
    output_->setVolume(float(volume));
    player_->play();
}

void QtAudio::stopMusic()
{
    if (player_)
        player_->stop();
}
