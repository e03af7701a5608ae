/*
 * Reads one prize and works out its total: the fixed money plus a share of the jackpot by weight,
 * which the tournament has refreshed whenever the jackpot or the weight sum changes.
 */
#include "services/tournament/TournamentPrize.h"

#include "core/link/Payload.h"

#include <cmath>

TournamentPrize::TournamentPrize(const QJsonValue& prize)
{
    if (!prize.isUndefined())
        deserialize(prize);
}

void TournamentPrize::deserialize(const QJsonValue& prize)
{
    using namespace payload;
    money_ = toReal(field(prize, "money"));
    jackpotWeight_ = toReal(field(prize, "jackpotWeight"));
    note_ = toText(field(prize, "note"));
    emit changed();
}

qint32 TournamentPrize::totalWith(double jackpot, double weightSum) const
{
    const qint32 whole = payload::toInt32(QJsonValue(weightSum));
    // A weight of 1 in a sum of 4 takes 250 of a jackpot of 1000, before rounding down to a
    // multiple of shareStep. A sum of 0 gives no share, which avoids dividing by zero.
    double share = whole > 0 ? jackpot * jackpotWeight_ / whole : 0;
    share = std::floor(share / shareStep) * shareStep;
    return payload::toInt32(QJsonValue(money_ + share));
}

void TournamentPrize::refreshTotal(double jackpot, double weightSum)
{
    assign(moneyPlusJackpot_, totalWith(jackpot, weightSum), this, &TournamentPrize::moneyPlusJackpotChanged);
}
