/*
 * Serves the art to a QML engine, both as images and as answers about a piece. The library is kept
 * in a property of the engine, so the image provider and the singleton share one set of pieces and
 * drawings. Installing again changes nothing, and the singleton installs the art itself if that
 * has not been done yet.
 */
#include "skins/art/ArtProvider.h"

#include <QVariant>

namespace {
constexpr const char* libraryProperty = "tesselo.art";

std::shared_ptr<ArtLibrary> libraryOf(QQmlEngine& engine)
{
    return engine.property(libraryProperty).value<std::shared_ptr<ArtLibrary>>();
}
} // namespace

Q_DECLARE_METATYPE(std::shared_ptr<ArtLibrary>)

ArtProvider::ArtProvider(std::shared_ptr<ArtLibrary> library)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , library_(std::move(library))
{ }

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString name = id;
    QSizeF layout;
    // With "button@160x40" the name is button and the layout 160x40. Unless exactly two parts
    // follow the @, the layout stays empty and the natural size is used.
    if (const qsizetype at = id.indexOf(u'@'); at > 0) {
        name = id.left(at);
        const QStringList wh = id.mid(at + 1).split(u'x');
        if (wh.size() == 2)
            layout = QSizeF(wh[0].toDouble(), wh[1].toDouble());
    }
    const QSizeF natural = library_->naturalSize(name);
    if (natural.isEmpty()) {
        if (size)
            *size = QSize();
        return {};
    }
    const QSizeF drawn = layout.isEmpty() ? natural : layout;
    QSize pixels = requestedSize;
    // A side of zero or less was not asked for and follows from the other: a piece laid out at
    // 160x40 and asked for at height 80 is drawn 320 wide.
    if (pixels.width() <= 0 && pixels.height() <= 0)
        pixels = drawn.toSize();
    else if (pixels.width() <= 0)
        pixels.setWidth(qRound(drawn.width() * pixels.height() / drawn.height()));
    else if (pixels.height() <= 0)
        pixels.setHeight(qRound(drawn.height() * pixels.width() / drawn.width()));
    QImage image = library_->draw(name, layout, pixels.expandedTo(QSize(1, 1)));
    if (size)
        *size = image.size();
    return image;
}

Arts::Arts(std::shared_ptr<ArtLibrary> library, QObject* parent)
    : QObject(parent)
    , library_(std::move(library))
{ }

Arts* Arts::create(QQmlEngine* qml, QJSEngine*)
{
    std::shared_ptr<ArtLibrary> library = libraryOf(*qml);
    if (!library)
        install(*qml), library = libraryOf(*qml);
    return new Arts(library);
}

void Arts::install(QQmlEngine& engine)
{
    if (libraryOf(engine))
        return;
    auto library = std::make_shared<ArtLibrary>(QString::fromLatin1(ArtProvider::folder));
    engine.setProperty(libraryProperty, QVariant::fromValue(library));
    // The engine takes ownership of the provider.
    engine.addImageProvider(QStringLiteral("art"), new ArtProvider(library));
}
