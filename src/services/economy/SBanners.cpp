/*
 * Keeps the offers of the last "setPopups" message and picks one for an event. A new message
 * replaces the whole list and, if the last event was a positive number, chooses again for it.
 * next() filters the list by event and moves the position one step through what is left.
 */
#include "services/economy/SBanners.h"

#include "core/link/SSocketHTTP.h"
#include "platform/Observable.h"

#include <vector>

SBanners::SBanners(Hub&)
{
    link().addEventListener(
        QStringLiteral("setPopups"), this, [this](const SocketEvent& e) { onSetPopups(e); });
}

void SBanners::onSetPopups(const SocketEvent& message)
{
    using namespace payload;
    std::vector<std::shared_ptr<Banner>> banners;
    for (int i = 0; i < size(message.params); ++i) {
        auto banner = std::make_shared<Banner>(at(message.params, i));
        // Offers of these kinds lead nowhere in this game.
        if (banner->type() == Banner::FAN_PAGE_PROMO || banner->type() == Banner::QUESTS)
            continue;
        banners.push_back(std::move(banner));
    }
    acPopUps_.replaceAll(std::move(banners));
    // A strip on screen follows the new list at once.
    if (lastEventType_ > 0)
        next(lastEventType_);
}

bool SBanners::next(qint32 eventType)
{
    lastEventType_ = eventType;
    std::vector<std::shared_ptr<Banner>> candidates;
    for (const auto& banner : acPopUps_) {
        if (banner->isRequired(eventType))
            candidates.push_back(banner);
    }
    if (candidates.empty()) {
        select(nullptr);
        return false;
    }
    // The position counts within the filtered list, whose length differs between events: after 2
    // of three candidates comes 0. When nothing matches, it stays where it was.
    qint32 index = selectedIndex_ + 1;
    if (index >= qint32(candidates.size()))
        index = 0;
    assign(selectedIndex_, index, this, &SBanners::selectedIndexChanged);
    select(candidates[std::size_t(index)]);
    return false;
}

void SBanners::select(std::shared_ptr<Banner> banner)
{
    // Compares pointers, so an equal offer from a newer list still counts as a change.
    if (selectedItem_ == banner)
        return;
    selectedItem_ = std::move(banner);
    emit selectedItemChanged();
}
