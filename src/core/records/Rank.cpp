/*
 * Reads a leaderboard standing from a server object. The constructor keeps the zero defaults for a
 * value that is not an object, while deserialize makes no such check.
 */
#include "core/records/Rank.h"

#include "core/link/Payload.h"

Rank::Rank(const QJsonValue& object)
{
    if (object.isObject())
        deserialize(object);
}

void Rank::deserialize(const QJsonValue& object)
{
    using namespace payload;
    assign(id_, int(toInt32(field(object, "id"))), this, &Rank::idChanged);
    assign(money_, int(toInt32(field(object, "money"))), this, &Rank::moneyChanged);
    assign(place_, int(toInt32(field(object, "place"))), this, &Rank::placeChanged);
}
