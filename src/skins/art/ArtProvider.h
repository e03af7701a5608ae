#pragma once

#include "skins/art/ArtLibrary.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSizeF>

#include <memory>

/// Hands the art to QML as "image://art/NAME" for a fixed piece and
/// "image://art/NAME@WIDTHxHEIGHT" for a stretchable one laid out at that size; the
/// image's requested size is the size in pixels it is drawn at.
class ArtProvider : public QQuickImageProvider {
public:
    explicit ArtProvider(std::shared_ptr<ArtLibrary> library);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Where the client's pieces are kept.
    static constexpr const char* folder = ":/art";

private:
    std::shared_ptr<ArtLibrary> library_;
};

/// What QML asks of the art: a piece's natural size and whether it stretches.
class Arts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Arts(std::shared_ptr<ArtLibrary> library, QObject* parent = nullptr);
    static Arts* create(QQmlEngine* qml, QJSEngine*);

    Q_INVOKABLE QSizeF naturalSize(const QString& name) const { return library_->naturalSize(name); }
    Q_INVOKABLE bool stretchable(const QString& name) const { return library_->stretchable(name); }
    Q_INVOKABLE bool contains(const QString& name) const { return library_->contains(name); }

    /// Puts the art into an engine: the image provider and the library the singleton uses.
    static void install(QQmlEngine& engine);

private:
    std::shared_ptr<ArtLibrary> library_;
};
