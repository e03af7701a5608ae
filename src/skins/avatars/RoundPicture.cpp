/*
 * Fetches a picture, decodes it and paints it as a disc in the scene graph. A new source clears
 * the picture, raises the generation and starts a fetch, whose reply goes through decode to show,
 * which marks the disc for redrawing. The disc itself is built later, in updatePaintNode; Qt may
 * run that on the render thread, but with the GUI thread blocked, so it can read the item's
 * fields.
 */
#include "skins/avatars/RoundPicture.h"

#include "core/Hub.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace {

// The disc, antialiased at its rim, filled by the picture's centre.
QImage disc(const QImage& picture, QSize pixels)
{
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // The picture covers the disc and is centred: one of 200x100 for a 50x50 disc is scaled to
    // 100x50 and shifted 25 to the left, which cuts both sides equally.
    const QImage filled = picture.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QBrush brush(filled);
    brush.setTransform(QTransform::fromTranslate(
        (pixels.width() - filled.width()) / 2.0, (pixels.height() - filled.height()) / 2.0));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(pixels)));
    return out;
}

} // namespace

RoundPicture::RoundPicture(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
}

QUrl RoundPicture::address(const QVariant& source)
{
    const int type = source.metaType().id();
    if (type != QMetaType::QString && type != QMetaType::QUrl)
        return {};
    const QUrl url = type == QMetaType::QUrl ? source.toUrl() : QUrl(source.toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    return url;
}

QImage RoundPicture::decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    // The size is asked for before the pixels are decoded, so a huge picture is refused before it
    // takes memory; one whose format cannot tell its size is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > maxSide || size.height() > maxSide)
        return {};
    QImage picture = reader.read();
    if (picture.isNull() || picture.width() > maxSide || picture.height() > maxSide)
        return {};
    return picture;
}

void RoundPicture::setSource(const QVariant& source)
{
    // Variants of different types can compare equal after conversion, so the types are compared as
    // well.
    if (source_ == source && source_.metaType() == source.metaType())
        return;
    source_ = source;
    emit sourceChanged();
    // Each reply remembers the number of its own fetch. If the source changes before the first
    // fetch answers, that reply holds 1 while the current number is 2, so its picture is dropped.
    const quint64 generation = ++generation_;
    show({});
    const QUrl url = address(source_);
    if (url.isEmpty() || !Hub::isRunning())
        return;
    Hub::running().platform().http().get(url, this, [this, generation](const HttpReply& reply) {
        if (generation != generation_ || !reply.ok())
            return;
        show(decode(reply.body));
    });
}

void RoundPicture::setPixelScale(qreal scale)
{
    // The negated test also turns away NaN, which fails every comparison.
    if (qFuzzyCompare(pixelScale_, scale) || !(scale > 0))
        return;
    pixelScale_ = scale;
    emit pixelScaleChanged();
    update();
}

void RoundPicture::show(QImage picture)
{
    const bool was = ready();
    picture_ = std::move(picture);
    redraw_ = true;
    update();
    if (was != ready())
        emit readyChanged();
}

void RoundPicture::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* RoundPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1;
    // An item 40 wide at a pixelScale of 1.5 on a screen with ratio 2 gets a disc 120 pixels wide.
    const QSize pixels(
        int(std::ceil(width() * pixelScale_ * dpr)), int(std::ceil(height() * pixelScale_ * dpr)));
    auto* node = static_cast<QSGImageNode*>(old);
    if (picture_.isNull() || pixels.isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    // A new disc goes into a new node, which owns its texture, so the former one and
    // its texture go together.
    if (!node || redraw_ || node->texture()->textureSize() != pixels) {
        delete node;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(disc(picture_, pixels)));
        redraw_ = false;
    }
    node->setRect(boundingRect());
    return node;
}
