/*
 * Mirrors the banner selected in SBanners as a visible flag and a line of text, and passes a tap
 * on to that banner.
 */
#include "screens/game/GroupBanner.h"

#include "core/Hub.h"
#include "platform/Observable.h"
#include "services/economy/SBanners.h"

void GroupBanner::watch()
{
    // A second call would connect again and run show() twice for each change.
    if (std::exchange(watching_, true))
        return;
    connect(&SBanners::getInstance(), &SBanners::selectedItemChanged, this,
        [this] { guarded(Hub::running().clock(), "GroupBanner.onSelectedItem", [this] { show(); }); });
    show();
}

void GroupBanner::show()
{
    // Losing the offer leaves the strip as it was.
    const std::shared_ptr<Banner>& banner = SBanners::getInstance().selectedItem();
    if (!banner)
        return;
    assign(visible_, true, this, &GroupBanner::visibleChanged);
    // An offer without a line keeps the label shown before.
    if (const std::optional<QString> line = banner->line())
        assign(label_, *line, this, &GroupBanner::labelChanged);
}

void GroupBanner::setOver(bool over) { assign(over_, over, this, &GroupBanner::labelColorChanged); }

void GroupBanner::onClick()
{
    guarded(Hub::running().clock(), "GroupBanner.onClick", [] {
        // The shared pointer is copied so the banner outlives doEvent() even if that changes the
        // selection.
        if (const std::shared_ptr<Banner> banner = SBanners::getInstance().selectedItem())
            banner->doEvent();
    });
}
