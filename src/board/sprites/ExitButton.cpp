/*
 * Lays two images over each other, showing one at a time, and follows a touch through tracking_:
 * press sets it, move and release depend on it, cancel clears it.
 */
#include "board/sprites/ExitButton.h"

#include "board/art/BoardArt.h"

namespace board {

ExitButton::ExitButton(const BoardArt& art)
    : up_(DImage::cut(art, QStringLiteral("exit2_mc")))
    , down_(DImage::cut(art, QStringLiteral("exit3_mc")))
{
    addChild(up_.get());
    addChild(down_.get());
    down_->setVisible(false);
    const Marker place = art.marker(QStringLiteral("exit_mc"));
    setPosition(place.rect.topLeft());
    setScale(place.scale);
}

// up_ is hidden while pressed but can still be measured, since bounds skips hidden children, not
// the node it is called on.
bool ExitButton::contains(QPointF point) const { return sceneVisible() && up_->bounds().contains(point); }

bool ExitButton::press(QPointF point)
{
    tracking_ = contains(point);
    down_->setVisible(tracking_);
    up_->setVisible(!tracking_);
    return tracking_;
}

void ExitButton::move(QPointF point)
{
    if (!tracking_)
        return;
    const bool on = contains(point);
    down_->setVisible(on);
    up_->setVisible(!on);
}

bool ExitButton::release(QPointF point)
{
    // Must be worked out before cancel clears tracking_.
    const bool triggered = tracking_ && contains(point);
    cancel();
    return triggered;
}

void ExitButton::cancel()
{
    tracking_ = false;
    down_->setVisible(false);
    up_->setVisible(true);
}

} // namespace board
