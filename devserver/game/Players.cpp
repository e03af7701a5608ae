/*
 * Makes players and finds them again through three indexes that hold ids, not pointers. Each keyed
 * lookup ends in find, and an unknown key yields id 0, which make never hands out, so it finds
 * nobody. References to a player stay valid as others are added, because std::map does not move
 * its nodes.
 */
#include "game/Players.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace devserver {

namespace {
constexpr int tokenBytes = 16;

// Tokens come from the system's generator, not from the seeded one: a seed makes play
// repeatable, and must not make logins guessable.
QString newToken()
{
    // 16 random bytes become 32 hex digits.
    QByteArray raw(tokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return QString::fromLatin1(raw.toHex());
}

QByteArray digest(const QString& key)
{
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
}
} // namespace

Player& Players::make()
{
    const qint64 id = ++lastId_;
    Player& player = players_[id];
    player.id = id;
    player.token = newToken();
    byToken_.insert(player.token, id);
    return player;
}

Player& Players::guest(const QString& deviceToken)
{
    if (!deviceToken.isEmpty()) {
        if (Player* known = find(byDevice_.value(deviceToken)))
            return *known;
    }
    Player& player = make();
    player.deviceToken = deviceToken;
    if (!deviceToken.isEmpty())
        byDevice_.insert(deviceToken, player.id);
    return player;
}

Player* Players::social(const QString& socialId, const QString& accessKey)
{
    const QByteArray keyDigest = digest(accessKey);
    // The first key decides: a later login with another key gets null and leaves the stored digest
    // unchanged.
    if (Player* known = find(bySocial_.value(socialId)))
        return known->socialKeyDigest == keyDigest ? known : nullptr;
    Player& player = make();
    player.socialId = socialId;
    player.socialKeyDigest = keyDigest;
    bySocial_.insert(socialId, player.id);
    return &player;
}

Player& Players::house(const QString& name)
{
    Player& player = make();
    player.name = name;
    player.house = true;
    return player;
}

Player* Players::byToken(const QString& token) { return find(byToken_.value(token)); }

int Players::countAbove(int elo) const
{
    // Strictly greater, so equals do not count: among 1300, 1200 and 1200, both players at 1200
    // have one above them.
    return int(std::count_if(
        players_.begin(), players_.end(), [elo](const auto& entry) { return entry.second.elo > elo; }));
}

Player* Players::find(qint64 id)
{
    auto it = players_.find(id);
    return it == players_.end() ? nullptr : &it->second;
}

} // namespace devserver
