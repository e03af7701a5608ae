/*
 * Closes the pop-up by click or Escape along one path, with the same sound, and works out where an
 * arrow scrolls a strip.
 */
#include "screens/profile/GroupUserInfo.h"

#include "core/popups/SPopUps.h"

#include <algorithm>
#include <cmath>

void GroupUserInfo::onClickClose()
{
    action("GroupUserInfo.onClickClose", [this] {
        play("clickCancel");
        close();
    });
}

void GroupUserInfo::key(int charCode)
{
    if (charCode == escapeKey)
        onClickClose();
}

// A page is 5 * 74 = 370. With 20 cells, going on from 100 gives 470, cut to the whole cell at 444
// and capped at (20 - 5) * 74 = 1110; going back gives -270, raised to 0.
int GroupUserInfo::pageTarget(double position, int cells, int direction)
{
    const double page = double(cellsPerPage * cellStep);
    const double moved = position + (direction < 0 ? -page : page);
    const double whole = std::trunc(moved / cellStep) * cellStep;
    if (direction < 0)
        return int(std::max(whole, 0.0));
    return int(std::min(whole, double((cells - cellsPerPage) * cellStep)));
}

void GroupUserInfo::onClickArrow()
{
    action("GroupUserInfo.onClickArrow", [] { play("click"); });
}

void GroupUserInfo::leave() { SPopUps::getInstance().remove(this); }
