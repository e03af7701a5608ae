/*
 * Shows and hides the promotion panel and opens its store page. show(), cancel() and the timer all
 * end in setVisible(), which keeps at most one hide timer.
 */
#include "screens/shell/GroupCrossPromo.h"

#include "core/Browser.h"
#include "platform/Observable.h"

GroupCrossPromo::GroupCrossPromo(Hub& hub, QString page, QObject* parent)
    : QObject(parent)
    , hub_(hub)
    , storePage_(std::move(page))
{ }

GroupCrossPromo::~GroupCrossPromo() { hub_.clock().cancel(hideLater_); }

void GroupCrossPromo::show() { setVisible(true); }

void GroupCrossPromo::cancel() { setVisible(false); }

void GroupCrossPromo::ok() { openExternal(hub_.platform().device(), storePage_); }

void GroupCrossPromo::setVisible(bool visible)
{
    // Each showing counts its own ten seconds; a hidden panel counts none.
    hub_.clock().cancel(hideLater_);
    // Shown at 0 s and again at 6 s, the panel hides at 16 s.
    hideLater_ = visible ? hub_.clock().after(hideAfter, this, [this] { cancel(); }) : 0;
    assign(visible_, visible, this, &GroupCrossPromo::visibleChanged);
}
