/*
 * Checks the sound effects built into the program's resources and the WAV length reader they
 * depend on. One test decodes each named clip and holds its length, peak and loudness to fixed
 * limits; the other builds WAV headers by hand to try wavDuration on good, cut and compressed
 * input.
 */
#include "platform/QtAudio.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace std::chrono_literals;

const QStringList effects{"hint", "transition", "throw1", "throw2", "throw3", "createTable", "startGame",
    "combination", "kobb", "timer", "win", "loose", "duce", "popUp", "popUpBonus", "slotStart", "slotWin",
    "slotLoose", "move", "plusmoney", "minusmoney", "click", "clickCancel", "clickDice", "_duel", "new_quest",
    "progres_quest", "end_of_time_quest", "_new_quest"};

/// Peak and RMS level in dB of full scale of a 16-bit PCM WAV file, whose samples
/// follow a plain 44-byte header.
std::pair<double, double> levels(const QByteArray& wav)
{
    constexpr qsizetype header = 44;
    double peak = 0;
    double sum = 0;
    const qsizetype count = (wav.size() - header) / 2;
    for (qsizetype i = 0; i < count; ++i) {
        // Dividing by 32768 puts -32768 at exactly -1, so full scale is 0 dB.
        const double v = qFromLittleEndian<qint16>(wav.constData() + header + 2 * i) / 32768.0;
        peak = std::max(peak, std::abs(v));
        sum += v * v;
    }
    const auto dB = [](double x) { return 20 * std::log10(x); };
    return {dB(peak), dB(std::sqrt(sum / double(count)))};
}

TEST(SoundClips, EveryEffectIsShortSoftAndLevelled)
{
    QtAudio audio(":/sounds");
    for (const QString& name : effects) {
        QFile file(":/sounds/" + name + ".wav");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray wav = file.readAll();
        EXPECT_EQ(audio.clipDuration(name), QtAudio::wavDuration(wav)) << name.toStdString();
        EXPECT_GE(audio.clipDuration(name), 40ms) << name.toStdString();
        EXPECT_LE(audio.clipDuration(name), 2s) << name.toStdString();
        const auto [peak, rms] = levels(wav);
        // A peak of -2.9 dB is about 0.716 of full scale, and the RMS limits of -24 and -15.9 dB
        // are about 0.063 and 0.16. A silent clip comes out as minus infinity and fails the lower
        // one.
        EXPECT_LE(peak, -2.9) << name.toStdString();
        EXPECT_GE(rms, -24) << name.toStdString();
        EXPECT_LE(rms, -15.9) << name.toStdString();
    }
    EXPECT_EQ(audio.clipDuration("nothing"), 0ms);
    EXPECT_EQ(QDir(":/sounds").entryList().size(), effects.size()) << "no clip without a name";
}

TEST(SoundClips, LengthComesFromTheHeader)
{
    // 44100 Hz, mono, 16 bit: 88200 bytes a second, after an odd-sized chunk that is
    // padded to even.
    QByteArray wav = QByteArray("RIFF\0\0\0\0WAVE", 12) + QByteArray("LIST\x03\0\0\0abc\0", 12);
    QByteArray fmt("fmt \x10\0\0\0", 8);
    fmt += QByteArray("\x01\0\x01\0", 4) + QByteArray("\x44\xAC\0\0", 4) + QByteArray("\x88\x58\x01\0", 4)
        + QByteArray("\x02\0\x10\0", 4);
    // The header declares 0xAC44 = 44100 bytes of data, half of 88200, though no samples follow.
    wav += fmt + QByteArray("data\x44\xAC\0\0", 8);
    EXPECT_EQ(QtAudio::wavDuration(wav), 500ms);

    EXPECT_EQ(QtAudio::wavDuration("ID3 not a wave at all"), 0ms);
    EXPECT_EQ(QtAudio::wavDuration(wav.left(30)), 0ms) << "cut inside the format";
    QByteArray compressed = wav;
    // The RIFF and LIST parts take 24 bytes and the header of the fmt chunk 8, so offset 32 is the
    // low byte of the format tag.
    compressed[20 + 12] = 0x55; // MPEG in a WAV wrapper
    EXPECT_EQ(QtAudio::wavDuration(compressed), 0ms);
}

} // namespace
