#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QString>

#include <map>

namespace devserver {

struct Player {
    qint64 id = 0;
    /// The login token the client keeps and logs in with again.
    QString token;
    QString deviceToken;
    /// The social id without its network prefix; empty for a guest.
    QString socialId;
    /// A digest of the access key of the social id's first login: later logins must
    /// bring the same key.
    QByteArray socialKeyDigest;

    // What the lobby shows of the player. A new player starts with the chips of a
    // newcomer and no VIP.
    static constexpr double startingChips = 10000;
    static constexpr int startingElo = 1200;
    /// Empty for a guest, whom the client names itself.
    QString name;
    /// A web address; empty for a guest, whose picture the client chooses.
    QString picture;
    double money = startingChips;
    /// Games played, which the balance's entry carries as its entry count.
    int entryCount = 0;
    /// A UTC end of VIP, invalid while the player is not VIP.
    QDateTime vipUntil;
    int freeGifts = 0;
    /// The gifts other players gave, newest first, as the profile lists them.
    QJsonArray gifts;
    int elo = startingElo;
    /// One of the server's own players, who fill tables and play without a client.
    bool house = false;

    bool isVip() const { return vipUntil.isValid() && vipUntil > QDateTime::currentDateTimeUtc(); }
};

/// Every player this run has seen, in memory, found by id, login token, device token
/// or social id. Players are made on first sight and never forgotten. Who is online
/// and how to reach them belongs to Sessions.
class Players {
public:
    /// The guest of this device, made now when the device is new; every login
    /// without a device token makes a new guest.
    Player& guest(const QString& deviceToken);
    /// The player of this social id, made now when the id is new; null when the key
    /// differs from the one the id first came with.
    Player* social(const QString& socialId, const QString& accessKey);
    Player* byToken(const QString& token);
    /// A new house player, who has no device, social id or known token.
    Player& house(const QString& name);
    Player* find(qint64 id);
    /// How many players are stronger than this playing strength.
    int countAbove(int elo) const;
    /// Every player, by id.
    const std::map<qint64, Player>& all() const { return players_; }

private:
    Player& make();

    std::map<qint64, Player> players_;
    QHash<QString, qint64> byToken_;
    QHash<QString, qint64> byDevice_;
    QHash<QString, qint64> bySocial_;
    qint64 lastId_ = 0;
};

} // namespace devserver
