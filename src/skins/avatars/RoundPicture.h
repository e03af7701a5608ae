#pragma once

#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

/// A player's picture, fetched from its address and shown as a disc that fills the
/// item, for the avatar widgets. It fetches through the client's HTTP on every new
/// address and keeps no picture but the one it shows. Only absolute http and https
/// addresses are fetched; any other source, a failed fetch, or bytes that are no
/// picture leave it empty, silently and for good until the source changes.
class RoundPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(qreal pixelScale READ pixelScale WRITE setPixelScale NOTIFY pixelScaleChanged)
public:
    /// A larger picture is refused rather than decoded: no avatar needs it.
    static constexpr int maxSide = 2048;

    explicit RoundPicture(QQuickItem* parent = nullptr);

    /// The address to fetch for a source: an absolute http or https address with a
    /// host, or an empty one for anything else (local files, resources, data, image
    /// providers, relative addresses, values that are no address).
    static QUrl address(const QVariant& source);
    /// A picture decoded from bytes; a null image for what is no picture or too large.
    static QImage decode(const QByteArray& bytes);

    const QVariant& source() const { return source_; }
    void setSource(const QVariant& source);
    /// A picture is shown.
    bool ready() const { return !picture_.isNull(); }
    /// Device pixels per layout pixel of the stage, so the disc is drawn sharp.
    qreal pixelScale() const { return pixelScale_; }
    void setPixelScale(qreal scale);

signals:
    void sourceChanged();
    void readyChanged();
    void pixelScaleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void show(QImage picture);

    QVariant source_;
    QImage picture_;
    qreal pixelScale_ = 1;
    // Fetches of former sources may still answer; only the latest counts.
    quint64 generation_ = 0;
    bool redraw_ = true;
};
