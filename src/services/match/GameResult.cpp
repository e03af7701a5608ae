/*
 * Turns the server's notice of a finished match into a result seen from the player's side,
 * choosing which row is the player's and deriving the outcome from the two statuses.
 */
#include "services/match/GameResult.h"

#include "core/link/Payload.h"

namespace {

ResultSide readSide(const QJsonValue& row)
{
    using namespace payload;
    ResultSide side;
    side.player = UserInfoKobb::getNew(row);
    side.status = toInt32(field(row, "status"));
    side.money = toReal(field(row, "money"));
    side.points = toInt32(field(row, "points"));
    side.vip = truthy(field(row, "vip"));
    side.elo = toInt32(field(row, "elo"));
    // The player record gets both values too, so that it agrees with this side.
    side.player->setVip(side.vip);
    side.player->setELO(side.elo);
    return side;
}

} // namespace

GameResult GameResult::read(const QJsonValue& params, double ownUid)
{
    using namespace payload;
    GameResult result;
    result.notificationId = toInt32(at(params, 0));
    result.gameId = toInt32(at(params, 2));
    const QJsonValue rowA = at(params, 3);
    const QJsonValue rowB = at(params, 4);
    const bool ownIsA = toReal(field(rowA, "id")) == ownUid;
    result.self = readSide(ownIsA ? rowA : rowB);
    result.opponent = readSide(ownIsA ? rowB : rowA);
    // Only the statuses count, not money or points: 2 against 1 is "win", 1 against 2 "lost",
    // equal values "duce".
    if (result.self.status > result.opponent.status)
        result.status = QStringLiteral("win");
    else if (result.self.status < result.opponent.status)
        result.status = QStringLiteral("lost");
    else
        result.status = QStringLiteral("duce");
    return result;
}
