/*
 * Builds a catalogue entry from JSON and works out how much it counts for at the moment. The
 * constructor watches the own player's multiplier, while count() reads that multiplier afresh at
 * each call, so countChanged only tells readers to ask again.
 */
#include "services/economy/Product.h"

#include "core/Hub.h"
#include "core/link/Payload.h"
#include "core/records/SLobby.h"

#include <cmath>

namespace {

/// A computed figure as a whole number: cut toward zero, 0 when it is not finite.
qint32 whole(double value) { return std::isfinite(value) ? payload::toInt32(QJsonValue(value)) : 0; }

} // namespace

Product::Product(const QJsonValue& object, QObject* parent)
    : QObject(parent)
{
    using namespace payload;
    id_ = toInt32(field(object, "id"));
    description_ = toText(field(object, "description"));
    iconURI_ = toText(field(object, "iconURI"));
    price_ = toReal(field(object, "price"));
    currency_ = toInt32(field(object, "currency"));
    type_ = toInt32(field(object, "type"));
    chipsBonus_ = whole(toReal(field(object, "chipsBonus")));
    // The fraction becomes whole percent, cut toward zero: 0.259 gives 25.
    percent_ = whole(toReal(field(object, "percent")) * 100);
    count_ = toInt32(field(object, "count"));
    // Without a running hub or a lobby the product is still usable; it just has no multiplier to
    // watch.
    if (Hub::isRunning()) {
        if (SLobby* lobby = Hub::running().find<SLobby>())
            connect(&lobby->userInfo(), &UserInfoKobb::multiplierChanged, this, &Product::countChanged);
    }
}

qint32 Product::count() const
{
    if (currency_ != money || !Hub::isRunning())
        return count_;
    const SLobby* lobby = Hub::running().find<SLobby>();
    // Doubling wraps at 32 bits, as every count does.
    return lobby && lobby->userInfoShared()->multiplier() ? qint32(quint32(count_) * 2u) : count_;
}
