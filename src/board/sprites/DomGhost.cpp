/*
 * Draws the preview from one tile image and a fixed pool of pips, attached hidden by the
 * constructor. Each accepted setup hides them all, then places and reveals those its two values
 * need.
 */
#include "board/sprites/DomGhost.h"

#include "board/sprites/Dom.h"
#include "board/sprites/Pips.h"

#include <QtGlobal>

namespace board {

namespace {

// Pips 0 to 5 serve the upper half and 6 to 11 the lower one.
constexpr int lowerHalfFirstPip = DomGhost::pipCount / 2;

} // namespace

DomGhost::DomGhost(const BoardArt& art, Node& root)
    : image_(DImage::cut(art, QStringLiteral("ghost_mc"), DImage::Anchor::Centre))
{
    // The tree holds plain pointers while the members own the images. They are destroyed before
    // the Node base and detach themselves from it.
    addChild(image_.get());
    for (auto& pip : pips_) {
        pip = DImage::cut(art, QStringLiteral("whitedot_mc"), DImage::Anchor::Centre);
        pip->setVisible(false);
        addChild(pip.get());
    }
    setAlpha(0);
    root.addChild(this);
}

void DomGhost::setup(int n1, int n2)
{
    const bool ok = pips::inRange(n1) && pips::inRange(n2);
    Q_ASSERT_X(ok, "DomGhost::setup", "tile value outside 0 to 6");
    if (!ok)
        return;
    n1_ = n1;
    n2_ = n2;
    for (auto& pip : pips_)
        pip->setVisible(false);
    showDots(n1, -Dom::DC, 0);
    showDots(n2, Dom::DC, lowerHalfFirstPip);
}

void DomGhost::showDots(int value, double centreY, int first)
{
    int index = first;
    for (const pips::Offset& offset : pips::offsets(value)) {
        // A lower value of 3 takes pips 6, 7 and 8.
        DImage& pip = *pips_[index++];
        pip.setPosition({offset.x * Dom::DS, centreY + offset.y * Dom::DS});
        pip.setVisible(true);
    }
}

int DomGhost::shownPips() const
{
    // Counts the pips' own flags, so a ghost at alpha 0 still reports its pips.
    int shown = 0;
    for (const auto& pip : pips_)
        shown += pip->visible() ? 1 : 0;
    return shown;
}

} // namespace board
