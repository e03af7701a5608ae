#include "services/tops/TopItem.h"

#include "core/link/Payload.h"

#include <cmath>

TopItem::TopItem(double place)
    : place_(place)
{ }

void TopItem::deserialize(const QJsonValue& object)
{
    using namespace payload;
    const qint32 money = toInt32(field(object, "money"));
    assign(money_, money, this, &TopItem::moneyChanged);
    if (has(object, "id") && toReal(field(object, "id")) > 0 && money > 0) {
        auto user = UserInfoKobb::getNew(object);
        user->setOnline(truthy(field(object, "online")));
        setUserInfo(std::move(user));
        assign(vip_, truthy(field(object, "vip")), this, &TopItem::vipChanged);
    } else {
        setUserInfo(nullptr);
        assign(vip_, false, this, &TopItem::vipChanged);
    }
    // A missing or unreadable place would be no number at all, and no order could hold
    // it: such a row counts as one without place.
    const QJsonValue place = field(object, "place");
    const double value = place.isDouble() || place.isString() ? toReal(place) : NO_PLACE;
    setPlace(std::isfinite(value) ? value : NO_PLACE);
}

void TopItem::reset()
{
    setUserInfo(nullptr);
    assign(vip_, false, this, &TopItem::vipChanged);
    setPlace(NO_PLACE);
    assign(money_, qint32(-1), this, &TopItem::moneyChanged);
}

void TopItem::setPlayer(std::shared_ptr<UserInfoKobb> user, bool vip)
{
    setUserInfo(std::move(user));
    assign(vip_, vip, this, &TopItem::vipChanged);
}

void TopItem::setUserInfo(std::shared_ptr<UserInfoKobb> user)
{
    if (user == userInfo_)
        return;
    // The former record lives until the views have read the change.
    std::shared_ptr<UserInfoKobb> former = std::exchange(userInfo_, std::move(user));
    emit userInfoChanged();
}
