#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace devserver {

/// The command line of the server. Ports of 0 let the system choose.
struct Options {
    quint16 port = 8100;
    quint16 httpsPort = 8443;
    quint16 filesPort = 8180;
    QString dataDir;
    QString filesDir;
    QString assetsDir;
    /// The economy's data file: catalogue, quests, bonuses, banners, promoted links.
    QString economyFile;
    quint64 seed = 0;
    /// How long a client's table waits before a house player sits down at it.
    qint64 houseJoinMs = 3000;
    /// A house player's pause before each move; below 0, a pause drawn from 800 to 1500 ms.
    qint64 houseMoveMs = -1;
    /// A test's quick win: house players give every game up on their first turn.
    bool houseGivesUp = false;
    /// How long the tournament runs from the server's start.
    qint64 tournamentSeconds = 7 * 24 * 3600;
    /// The length of a day of the daily bonuses; tests shorten it to see the next day.
    qint64 bonusDaySeconds = 24 * 3600;

    /// The options, or one line that says what is wrong. --help prints the usage and
    /// ends the program.
    static std::variant<Options, QString> parse(const QStringList& arguments);
};

} // namespace devserver
