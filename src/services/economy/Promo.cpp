/*
 * Reads the three texts of a promoted link once, at construction; nothing here changes them later.
 */
#include "services/economy/Promo.h"

#include "core/link/Payload.h"

Promo::Promo(const QJsonValue& object)
    : caption_(payload::toText(payload::field(object, QStringLiteral("caption"))))
    , iconUri_(payload::toText(payload::field(object, QStringLiteral("iconUri"))))
    , url_(payload::toText(payload::field(object, QStringLiteral("url"))))
{ }
