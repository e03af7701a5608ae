/*
 * Fills a gift from one JSON object, at construction and on any later deserialize. Each field goes
 * through assign together with its own change signal, so a second read can report the fields one
 * by one.
 */
#include "services/economy/Gift.h"

#include "core/link/Payload.h"

#include <stdexcept>

Gift::Gift(const QJsonValue& object) { deserialize(object); }

void Gift::deserialize(const QJsonValue& object)
{
    using namespace payload;
    // Checked before the first assignment, so a refused value leaves the fields as they were.
    if (!object.isObject())
        throw std::invalid_argument("Gift.deserialize; !obj");
    assign(
        description_, toText(field(object, QStringLiteral("description"))), this, &Gift::descriptionChanged);
    assign(iconURI_, toText(field(object, QStringLiteral("iconURI"))), this, &Gift::iconURIChanged);
    assign(fromUserId_, toReal(field(object, QStringLiteral("fromUserId"))), this, &Gift::fromUserIdChanged);
    assign(name_, toText(field(object, QStringLiteral("name"))), this, &Gift::nameChanged);
    assign(avatarUrl_, toText(field(object, QStringLiteral("avatarUrl"))), this, &Gift::avatarUrlChanged);
    assign(disabled_, truthy(field(object, QStringLiteral("disabled"))), this, &Gift::disabledChanged);
}
