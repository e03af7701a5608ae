#include "services/economy/SPromos.h"

#include "core/link/SSocketHTTP.h"

#include <vector>

SPromos::SPromos(Hub&)
{
    // First of all, so that every other reader of the message finds the new list.
    link().addEventListener(
        QStringLiteral("setPromos"), this, [this](const SocketEvent& e) { onSetPromos(e); },
        Priority::Highest);
}

void SPromos::onSetPromos(const SocketEvent& message)
{
    std::vector<std::shared_ptr<Promo>> promos;
    for (int i = 0; i < payload::size(message.params); ++i)
        promos.push_back(std::make_shared<Promo>(payload::at(message.params, i)));
    ac_.replaceAll(std::move(promos));
}
