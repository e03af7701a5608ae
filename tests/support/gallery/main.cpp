/*
 * Runs the gallery from the command line: reads the two folders and the sheet names, hands them to
 * Gallery and turns its result into an exit code. The code is 0 when no sheet failed, 1 when some
 * did and 2 when there was none to shoot.
 */
#include "Gallery.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The client's sound goes nowhere here, and no media backend is needed.
    QGuiApplication qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tesselo-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Saves a picture of every sheet of controls, each with a client behind it."));
    const QCommandLineOption sheetsOption(QStringLiteral("sheets"),
        QStringLiteral("The folder of the sheets (*.qml)."), QStringLiteral("DIR"),
        QStringLiteral(TESSELO_GALLERY_SHEETS));
    const QCommandLineOption outOption(QStringLiteral("out"),
        QStringLiteral("Where the pictures and index.txt go."), QStringLiteral("DIR"),
        QStringLiteral(TESSELO_GALLERY_OUT));
    parser.addOption(sheetsOption);
    parser.addOption(outOption);
    parser.addPositionalArgument(QStringLiteral("sheet"),
        QStringLiteral("Only these sheets (names without .qml)."), QStringLiteral("[sheet...]"));
    parser.addHelpOption();
    // On --help or an unknown option this ends the program itself, so no Gallery is made then.
    parser.process(qt);

    Gallery gallery(QDir(parser.value(sheetsOption)), QDir(parser.value(outOption)));
    const int failed = gallery.run(parser.positionalArguments());
    // A negative result is no count of failures, so it is told apart before the test for failed
    // sheets.
    if (failed < 0) {
        std::fprintf(stderr, "tesselo-gallery: no sheet to shoot\n");
        return 2;
    }
    if (failed > 0) {
        std::fprintf(stderr, "tesselo-gallery: %d sheet(s) failed\n", failed);
        return 1;
    }
    return 0;
}
