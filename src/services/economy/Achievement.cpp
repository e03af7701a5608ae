/*
 * Copies the server's fields into the achievement, both at construction and on a later update.
 */
#include "services/economy/Achievement.h"

#include "core/link/Payload.h"

Achievement::Achievement(const QJsonValue& object) { deserialize(object); }

void Achievement::deserialize(const QJsonValue& object)
{
    using namespace payload;
    // Stored directly, since the id property is CONSTANT and has no signal; the other fields are
    // assigned together with theirs.
    id_ = toInt32(field(object, QStringLiteral("id")));
    assign(description_, toText(field(object, QStringLiteral("description"))), this,
        &Achievement::descriptionChanged);
    assign(iconURI_, toText(field(object, QStringLiteral("iconURI"))), this, &Achievement::iconURIChanged);
    assign(count_, toInt32(field(object, QStringLiteral("count"))), this, &Achievement::countChanged);
}
