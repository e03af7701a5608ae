/*
 * Creates the board's lasting sprites from the art, then places them and attaches them to the root
 * in drawing order. After that, showCount switches the counter between badges or hides it.
 */
#include "board/sprites/FixedSprites.h"

#include "board/art/BoardArt.h"

namespace board {

namespace {

// The arrow waits left of the boneyard, where its hint starts it.
constexpr double arrowRestX = 505;
// The counter's badge lands one unit above its marker.
constexpr double counterLift = 1;

QRectF cut(const BoardArt& art, const char* piece)
{
    const QString name = QString::fromLatin1(piece);
    return art.region(name, BoardArt::cutMargin(name));
}

void fitPanel(Node& panel, DImage& image, const Marker& place)
{
    panel.setPosition({0, place.rect.y()});
    panel.addChild(&image);
    // imageRect leaves out the node's own scale, so this is the unstretched size: an image 200
    // wide for a marker 300 wide gets a scale of 1.5.
    const QRectF shown = image.imageRect();
    // One panel piece serves both hands, stretched to each marker's box.
    if (!shown.isEmpty())
        image.setScale(place.rect.width() / shown.width(), place.rect.height() / shown.height());
    panel.setVisible(false);
}

} // namespace

// ghost attaches itself to field while being constructed, so field must stay declared before it:
// members are initialized in declaration order, not in the order of this list.
FixedSprites::FixedSprites(const BoardArt& art, Node& root)
    : background(cut(art, "background_mc"), art.factor())
    , logo(cut(art, "logo2_mc"), art.factor())
    , exitButton(art)
    , ghost(art, field)
    , opPanelImage(cut(art, "panel_mc"), art.factor())
    , myPanelImage(cut(art, "panel_mc"), art.factor())
    , counterImage(art.badgeRegion(2), art.factor())
    , hintSparkle(art, QStringLiteral("spark_mc"), ParticleEffect::hintSparkle())
    , turnIndicator(art, QStringLiteral("ember_mc"), ParticleEffect::turnIndicator())
    , lotteryCounter(art.badgeRegion(1), art.factor())
    , arrow(cut(art, "arrow_mc"), art.factor())
    , art_(art)
{
    // The order of these calls is the stacking order. Dom puts a new tile's shadow at index 2 of
    // the root, counting on the background and the logo to lie below it.
    root.addChild(&background);
    logo.setPosition(art.marker(QStringLiteral("logo_mc")).rect.topLeft());
    root.addChild(&logo);
    root.addChild(&exitButton);
    root.addChild(&field);

    fitPanel(opPanel, opPanelImage, art.marker(QStringLiteral("panel1_mc")));
    root.addChild(&opPanel);
    fitPanel(myPanel, myPanelImage, art.marker(QStringLiteral("panel2_mc")));
    root.addChild(&myPanel);

    counter.addChild(&counterImage);
    counterImage.setVisible(false);
    const QSizeF badge = counterImage.imageRect().size();
    const QPointF mark = art.marker(QStringLiteral("counter_mc")).rect.topLeft();
    // The pivot is the badge's middle, so the position must name where that middle goes, hence the
    // added half size. Were the margin 4, a badge 40 wide with its marker at x 600 would get x 616
    // and start at 596.
    counter.setPivot({badge.width() / 2, badge.height() / 2});
    counter.setPosition({mark.x() - BoardArt::badgeMargin + badge.width() / 2,
        mark.y() - BoardArt::badgeMargin + badge.height() / 2 - counterLift});
    root.addChild(&counter);

    root.addChild(&hintSparkle.layer());
    root.addChild(&turnIndicator.layer());

    arrow.setPosition({arrowRestX, art.metrics().arrowY1});
}

void FixedSprites::showCount(int number)
{
    const QRectF badge = art_.badgeRegion(number);
    // Without a badge for the number, the image is hidden so that the previous count does not stay
    // on show.
    if (badge.isEmpty()) {
        counterImage.setVisible(false);
        return;
    }
    counterImage.setRegion(badge);
    counterImage.setVisible(true);
}

} // namespace board
