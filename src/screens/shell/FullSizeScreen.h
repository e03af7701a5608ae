#pragma once

#include "core/popups/PopUp.h"

#include <QVariantMap>

#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

/// A full-size screen whose own class does not exist yet: only its view, and the
/// values the view starts with. The root screen makes these until each screen's class
/// takes its place.
class FullSizeScreen : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
public:
    /// held are the records that the properties point to, kept as long as the screen.
    FullSizeScreen(QString view, QVariantMap properties, std::vector<std::shared_ptr<QObject>> held = {},
        QObject* parent = nullptr)
        : PopUp(parent)
        , view_(std::move(view))
        , properties_(std::move(properties))
        , held_(std::move(held))
    { }

    QString view() const override { return view_; }
    const QVariantMap& properties() const { return properties_; }

private:
    const QString view_;
    const QVariantMap properties_;
    const std::vector<std::shared_ptr<QObject>> held_;
};
