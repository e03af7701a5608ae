#include "board/sprites/Dom.h"

#include "board/art/BoardArt.h"
#include "board/sprites/Pips.h"

#include <QLineF>
#include <QtGlobal>

#include <cmath>
#include <numbers>

namespace board {

namespace {

// Where the shadow sits from the face: 5 units along the diagonal to the lower right,
// whatever the turn, as the light falls from the upper left.
constexpr double shadowDistance = 5;
constexpr double shadowBearing = 3 * std::numbers::pi / 4;
// Above the background and the logo of the board's root, below everything else.
constexpr int shadowIndexWhenMade = 2;
// Just above a container's own first child: the preview in the field, the panel's well.
constexpr int shadowIndexInContainer = 1;
constexpr double scaleProbe = 100;

bool acceptValues(int n1, int n2, [[maybe_unused]] const char* where)
{
    const bool ok = pips::inRange(n1) && pips::inRange(n2);
    Q_ASSERT_X(ok, where, "tile value outside 0 to 6");
    return ok;
}

} // namespace

Dom::Dom(const BoardArt& art, Node& root, int n1, int n2, int id, bool hidden)
    : id(id)
    , art_(art)
    , root_(&root)
{
    // A tile whose values cannot be shown lies face down rather than show made-up ones.
    const bool valid = acceptValues(n1, n2, "Dom::Dom");
    if (valid) {
        this->n1 = n1;
        this->n2 = n2;
    }
    shadow_ = DImage::cut(art_, QStringLiteral("shadow_mc"), DImage::Anchor::Centre);
    back_.addChild(shadow_.get());
    root.addChildAt(&back_, shadowIndexWhenMade);
    root.addChild(&face_);
    setRotation(0);
    if (hidden || !valid) {
        showImage(QStringLiteral("cover_mc"));
    } else {
        showImage(QStringLiteral("dom_mc"));
        makeDots(this->n1, -DC);
        makeDots(this->n2, DC);
        opened = true;
    }
}

Dom::~Dom() { dispose(); }

void Dom::showImage(const QString& piece)
{
    image_ = DImage::cut(art_, piece, DImage::Anchor::Centre);
    face_.addChildAt(image_.get(), 0);
}

void Dom::open()
{
    if (disposed_ || !acceptValues(n1, n2, "Dom::open"))
        return;
    showImage(QStringLiteral("dom_mc"));
    clearPips();
    makeDots(n1, -DC);
    makeDots(n2, DC);
    opened = true;
}

void Dom::replace(int n1, int n2, int id, bool hidden)
{
    if (disposed_ || !acceptValues(n1, n2, "Dom::replace"))
        return;
    this->n1 = n1;
    this->n2 = n2;
    this->id = id;
    clearPips();
    // Pips belong on a face: a tile lying face down keeps its back clean until opened.
    if (!hidden && opened && !special) {
        makeDots(n1, -DC);
        makeDots(n2, DC);
    }
}

void Dom::change(DImage& image)
{
    if (disposed_)
        return;
    if (foreign_ && foreign_ != &image)
        face_.removeChild(foreign_);
    image_.reset();
    clearPips();
    foreign_ = &image;
    image.setAnchor(DImage::Anchor::Centre);
    image.setPosition({});
    face_.addChildAt(&image, 0);
    back_.setVisible(false);
    special = true;
}

void Dom::dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    if (foreign_) {
        face_.removeChild(foreign_);
        foreign_ = nullptr;
    }
    if (Node* parent = face_.parent())
        parent->removeChild(&face_);
    if (Node* parent = back_.parent())
        parent->removeChild(&back_);
    pips_.clear();
    image_.reset();
    shadow_.reset();
}

void Dom::clearPips() { pips_.clear(); }

void Dom::makeDots(int value, double centreY)
{
    for (const pips::Offset& offset : pips::offsets(value)) {
        auto pip = DImage::cut(art_, QStringLiteral("dot_mc"), DImage::Anchor::Centre);
        pip->setPosition({offset.x * DS, centreY + offset.y * DS});
        pip->setRotation(-rotation());
        face_.addChild(pip.get());
        pips_.push_back(std::move(pip));
    }
}

void Dom::setX(double x)
{
    face_.setX(x);
    back_.setX(x);
}

void Dom::setY(double y)
{
    face_.setY(y);
    back_.setY(y);
}

void Dom::setPosition(QPointF position)
{
    setX(position.x());
    setY(position.y());
}

void Dom::setScale(double scale)
{
    face_.setScale(scale);
    back_.setScale(scale);
}

void Dom::setRotation(double radians)
{
    face_.setRotation(radians);
    back_.setRotation(radians);
    back_.setPivot({std::sin(radians - shadowBearing) * shadowDistance,
        std::cos(radians - shadowBearing) * shadowDistance});
    for (const auto& pip : pips_)
        pip->setRotation(-radians);
}

void Dom::setParent(Node& container)
{
    if (disposed_)
        return;
    const QPointF onScreen = root_->localToGlobal(position());
    // How large the new container's units are in the old one's.
    const QPointF from = root_->globalToLocal(container.localToGlobal({0, 0}));
    const QPointF to = root_->globalToLocal(container.localToGlobal({0, scaleProbe}));
    const double relative = QLineF(from, to).length() / scaleProbe;
    if (relative > 0)
        setScale(scale() / relative);
    container.addChildAt(&back_, shadowIndexInContainer);
    container.addChild(&face_);
    root_ = &container;
    setPosition(container.globalToLocal(onScreen));
    userData.currentX = x();
    userData.currentY = y();
}

double Dom::radius() const { return std::hypot(x() - userData.currentX, y() - userData.currentY); }

QRectF Dom::getBounds(const Node& space) const { return face_.bounds(&space); }

void Dom::goUp(int index)
{
    if (disposed_)
        return;
    root_->addChildAt(&back_, index);
    root_->addChild(&face_);
}

} // namespace board
