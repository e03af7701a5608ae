/*
 * Turns the command line into a filled Options or one line of error text. parse() declares the
 * options, lets QCommandLineParser split the arguments, then checks and copies the values,
 * returning at the first that fails. Ports, pauses and lengths keep the defaults in Options unless
 * given, paths take the parser's default values, and an absent seed is drawn at random. No folder
 * or file is opened here.
 */
#include "Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <utility>

namespace devserver {

namespace {

/// A house player's pauses are a matter of seconds; an hour is plenty.
constexpr qint64 maxPauseMs = 3'600'000;
/// A year: the tournament's end must lie within what the client counts down.
constexpr qint64 maxTournamentSeconds = 365LL * 24 * 3600;

// Gives the port, or the error text. isSet is true only for an option on the command line, so the
// default "8100" declared in the parser is not read here: the fallback, taken from the Options
// field, decides.
std::variant<quint16, QString> readPort(
    const QCommandLineParser& parser, const QString& name, quint16 fallback)
{
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const uint value = parser.value(name).toUInt(&ok);
    // The wide value is tested before the narrowing cast below: 65536 would otherwise wrap to 0,
    // which asks the system for a free port.
    if (!ok || value > 65535)
        return QStringLiteral("--%1 takes a port from 0 to 65535, not \"%2\"").arg(name, parser.value(name));
    return quint16(value);
}

// GenericDataLocation has no application name in it, so the path does not depend on what the
// program calls itself.
QString defaultDataDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tesselo-devserver"));
}

} // namespace

std::variant<Options, QString> Options::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The local game server and file host for running and testing Tesselo. Listens on 127.0.0.1 "
        "only and keeps its state in memory. On start it prints one JSON line with the ports and "
        "the certificate path; it logs to standard error."));
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The game socket's port; 0 picks a free one (default 8100).", "port", "8100"},
        {"https-port", "The HTTPS polling port; 0 picks a free one (default 8443).", "port", "8443"},
        {"files-port", "The file host's port; 0 picks a free one (default 8180).", "port", "8180"},
        {"data-dir", "Where the certificate and its key are kept (default " + defaultDataDir() + ").", "dir",
            defaultDataDir()},
        {"files",
            QStringLiteral("The folder that the file host serves (default %1).").arg(TESSELO_DEVSERVER_FILES),
            "dir", QStringLiteral(TESSELO_DEVSERVER_FILES)},
        {"economy",
            QStringLiteral("The economy's data file: products, quests, bonuses, banners (default %1).")
                .arg(TESSELO_DEVSERVER_ECONOMY),
            "file", QStringLiteral(TESSELO_DEVSERVER_ECONOMY)},
        {"assets",
            QStringLiteral("Generated assets, served under /domino/assets/ (default %1).")
                .arg(TESSELO_DEVSERVER_ASSETS),
            "dir", QStringLiteral(TESSELO_DEVSERVER_ASSETS)},
        {"seed", "The seed of chance in play (default: a random one, printed at start).", "n"},
        {"house-join-ms", "How long a table waits before a house player joins it (default 3000).", "ms"},
        {"house-move-ms", "A house player's pause before each move (default: 800 to 1500 at random).", "ms"},
        {"house-gives-up", "House players give every game up on their first turn (for tests)."},
        {"tournament-seconds", "How long the tournament runs from the start (default a week).", "s"},
        {"bonus-day-seconds", "The length of a day of the daily bonuses (default 86400).", "s"},
    });
    // Unlike process(), parse() neither exits on a bad option nor acts on --help, so errors go
    // back to the caller. It takes the first argument as the program's name and skips it.
    if (!parser.parse(arguments))
        return parser.errorText();
    // showHelp ends the process. A malformed command line has already been reported above, even if
    // it also asks for help.
    if (parser.isSet("help"))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());

    Options options;
    // Pairing names with member pointers lets one loop fill three fields; options.*field still
    // holds its default when it is passed as the fallback.
    for (const auto& [name, field] : {std::pair{"port", &Options::port},
             std::pair{"https-port", &Options::httpsPort}, std::pair{"files-port", &Options::filesPort}}) {
        auto port = readPort(parser, QString::fromLatin1(name), options.*field);
        if (auto* error = std::get_if<QString>(&port))
            return *error;
        options.*field = std::get<quint16>(port);
    }
    options.dataDir = parser.value("data-dir");
    options.filesDir = parser.value("files");
    options.assetsDir = parser.value("assets");
    options.economyFile = parser.value("economy");
    if (parser.isSet("seed")) {
        bool ok = false;
        // toULongLong gives 0 on failure, and 0 is also a valid seed, so only ok tells the two
        // apart.
        options.seed = parser.value("seed").toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed takes a whole number from 0 up, not \"%1\"")
                .arg(parser.value("seed"));
    } else {
        options.seed = QRandomGenerator::system()->generate64();
    }
    // An absent option is skipped, so houseMoveMs keeps -1, the mark for a random pause. The
    // accepted range starts at 0, so that mark cannot be given by hand: --house-move-ms 0 means no
    // pause.
    for (const auto& [name, field] : {std::pair{"house-join-ms", &Options::houseJoinMs},
             std::pair{"house-move-ms", &Options::houseMoveMs}}) {
        if (!parser.isSet(name))
            continue;
        bool ok = false;
        const qint64 value = parser.value(name).toLongLong(&ok);
        if (!ok || value < 0 || value > maxPauseMs)
            return QStringLiteral("--%1 takes milliseconds from 0 to %2, not \"%3\"")
                .arg(QString::fromLatin1(name))
                .arg(maxPauseMs)
                .arg(parser.value(name));
        options.*field = value;
    }
    options.houseGivesUp = parser.isSet("house-gives-up");
    if (parser.isSet("tournament-seconds")) {
        bool ok = false;
        const qint64 value = parser.value("tournament-seconds").toLongLong(&ok);
        if (!ok || value < 1 || value > maxTournamentSeconds)
            return QStringLiteral("--tournament-seconds takes seconds from 1 to %1, not \"%2\"")
                .arg(maxTournamentSeconds)
                .arg(parser.value("tournament-seconds"));
        options.tournamentSeconds = value;
    }
    // Shares the tournament's upper limit of 31,536,000 s. The length must not be 0, since Bonuses
    // divides the clock by it.
    if (parser.isSet("bonus-day-seconds")) {
        bool ok = false;
        const qint64 value = parser.value("bonus-day-seconds").toLongLong(&ok);
        if (!ok || value < 1 || value > maxTournamentSeconds)
            return QStringLiteral("--bonus-day-seconds takes seconds from 1 to %1, not \"%2\"")
                .arg(maxTournamentSeconds)
                .arg(parser.value("bonus-day-seconds"));
        options.bonusDaySeconds = value;
    }
    // Only an explicitly empty value can leave --files empty, as its absence brings the default.
    // An empty --assets is let through, and Server::start then skips that folder in its check.
    if (options.dataDir.isEmpty() || options.filesDir.isEmpty())
        return QStringLiteral("--data-dir and --files need a folder");
    return options;
}

} // namespace devserver
