/*
 * Takes the client from the command line to the running event loop. Options are checked first,
 * then the settings are loaded and the data folder made, and only then is the window built and
 * shown. Each failure prints one line and returns an exit code.
 */
#include "app/Launch.h"

#include "app/ClientWindow.h"
#include "app/Settings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Covers bad arguments, settings that don't load and a data folder that can't be made; startError
// is for a window that fails to show.
constexpr int usageError = 2;
constexpr int startError = 1;

int fail(int code, const QString& line)
{
    std::fprintf(
        stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()), qPrintable(line));
    return code;
}

} // namespace

int launchClient(int argc, char** argv, const std::function<void(ClientWindow&)>& attach)
{
    // The ffmpeg media backend crashes the music player; GStreamer plays it.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QGuiApplication qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSELO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A client of the online domino game played for chips."));
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
        QStringLiteral("The deployment settings, an INI file without sections."), QStringLiteral("FILE"));
    const QCommandLineOption dataOption(QStringLiteral("data-dir"),
        QStringLiteral("Where the client keeps the player's choices and its device token."),
        QStringLiteral("DIR"));
    parser.addOption(settingsOption);
    parser.addOption(dataOption);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Unlike process(), parse() doesn't exit on an error, so the message and exit code stay with
    // fail().
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(usageError, parser.errorText());
    // showHelp() and showVersion() end the process, so neither needs valid settings.
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        return fail(
            usageError, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    auto loaded = Settings::load(parser.value(settingsOption));
    if (const QString* error = std::get_if<QString>(&loaded))
        return fail(usageError, *error);
    QString dataDir = parser.value(dataOption);
    // This default path includes the application name, which must therefore be set by now.
    if (dataDir.isEmpty())
        dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir().mkpath(dataDir))
        return fail(usageError, QStringLiteral("the data folder %1 cannot be made").arg(dataDir));

    // Declared after qt, so the window and its services are destroyed while the application object
    // still exists.
    ClientWindow client(std::get<Settings>(std::move(loaded)), QDir(dataDir).absolutePath());
    QString error;
    if (!client.show(&error))
        return fail(startError, error);
    // Runs once the window is shown but before the event loop starts; an empty function is
    // skipped.
    if (attach)
        attach(client);
    return QGuiApplication::exec();
}
