#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <variant>

namespace devserver {

/// What the server offers for chips, read once from one JSON file at start: the
/// catalogue, the quests, the bonuses, the banners after a game and the promoted
/// links. Each subject reads its own section and keeps whatever state it needs.
/// Pictures are named by their path on the file host ("/domino/..."); resolve()
/// makes them whole addresses once the file host's port is known.
struct Economy {
    QJsonArray products;
    QJsonArray quests;
    QJsonObject bonuses;
    QJsonArray banners;
    QJsonArray promos;

    /// The file host's base address once resolved; empty before.
    QString fileHost;

    /// A path on the file host as a whole address.
    QString address(const QString& path) const { return fileHost + path; }
    /// The file's sections, or one line that says what is wrong with it.
    static std::variant<Economy, QString> load(const QString& path);
    /// Every text of the offer that begins with "/domino/" becomes an address on
    /// the file host at base ("http://127.0.0.1:8180").
    void resolve(const QString& base);
};

} // namespace devserver
