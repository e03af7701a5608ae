// Plays every saved input through the fuzzer's body once, without libFuzzer: the seed
// inputs and the findings, so that a mended fault stays mended.

#include "ClientFuzzer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    // Must precede the QGuiApplication, which picks its platform plugin on construction; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Takes both by address and may change them, so the loop reads argc and argv only afterwards.
    LLVMFuzzerInitialize(&argc, &argv);
    int played = 0;
    for (int i = 1; i < argc; ++i) {
        QStringList files;
        if (QFileInfo(QString::fromLocal8Bit(argv[i])).isDir()) {
            QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else {
            files << QString::fromLocal8Bit(argv[i]);
        }
        // Directory iteration has no guaranteed order; sorting makes the files of one argument
        // play in the same sequence each run.
        files.sort();
        for (const QString& name : files) {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(name));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            // Printed before the input is played, so if the process dies the last name on stderr
            // is the input that was running.
            std::fprintf(stderr, "replay: %s\n", qPrintable(name));
            LLVMFuzzerTestOneInput(
                reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
            ++played;
        }
    }
    std::fprintf(stderr, "replay: %d inputs, none failed\n", played);
    return 0;
}
