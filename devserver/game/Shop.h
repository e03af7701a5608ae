#pragma once

#include "game/Dispatcher.h"
#include "game/World.h"

#include <QJsonObject>

namespace devserver {

/// The shop: the catalogue of the data file goes to every login ("setProducts");
/// products priced in chips are sold ("buy"), VIP with its free gifts among them, and
/// gifts go from player to player ("makeGift", "makeFreeGift"), kept in the
/// recipient's profile and announced to both. Products priced in money are shown but
/// not sold: no payment provider stands behind this server.
class Shop {
public:
    /// Notices of purchases and gifts count from here, clear of the games' ids.
    static constexpr int firstNotice = 3'000'000;
    /// The free gifts a day that VIP status brings.
    static constexpr int vipFreeGifts = 3;
    static constexpr int notEnoughChips = 201;
    static constexpr int notForSale = 403;
    static constexpr int unknown = 404;

    Shop(Dispatcher& dispatcher, World& world);
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

private:
    /// The catalogue entry of that id; an empty object when there is none.
    QJsonObject product(qint32 id) const;
    Reply buy(Context& context, const QJsonArray& params);
    Reply gift(Context& context, const QJsonArray& params, bool free);

    World& world_;
    int lastNotice_ = firstNotice;
};

} // namespace devserver
