/*
 * Keeps the values of a control's colour change and draws the control through a layer effect only
 * while they alter its look. A setter given a new value calls update, which signals the change and
 * lends or returns the layer when the look leaves or regains rest. The tint is a child of its
 * control, so it is found through the control and ends with it.
 */
#include "skins/effects/Tint.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace {
const QUrl layerFile(QStringLiteral("qrc:/qt/qml/Tesselo/Skins/effects/TintLayer.qml"));
}

Tint::Tint(QObject* control)
    : QObject(control)
{ }

Tint* Tint::find(const QObject* control)
{
    // Direct children only, so that the tint of a nested control is not taken for this one's.
    return control ? control->findChild<Tint*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

Tint* Tint::of(QObject* control)
{
    if (!control)
        return nullptr;
    if (Tint* existing = find(control))
        return existing;
    return new Tint(control);
}

void Tint::setExposure(double value)
{
    if (exposure_ == value)
        return;
    exposure_ = value;
    update();
}

void Tint::setColour(const QColor& value)
{
    if (colour_ == value)
        return;
    colour_ = value;
    update();
}

void Tint::setAmount(double value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    update();
}

void Tint::setBrightness(double value)
{
    if (brightness_ == value)
        return;
    brightness_ = value;
    update();
}

void Tint::update()
{
    emit changed();
    // Colour has no say, as it shows only through the amount. Exposure going 1, 1.3, 1.2, 1 lends
    // the layer at 1.3 and returns it at the last 1.
    const bool shown = exposure_ != 1 || amount_ != 0 || brightness_ != 1;
    if (shown == shown_)
        return;
    shown_ = shown;
    lendLayer(shown);
    emit shownChanged();
}

void Tint::lendLayer(bool lend)
{
    auto* item = qobject_cast<QQuickItem*>(parent());
    QQmlEngine* engine = item ? qmlEngine(item) : nullptr;
    QObject* layer = item ? item->property("layer").value<QObject*>() : nullptr;
    if (!engine || !layer)
        return;
    if (lend) {
        if (!lent_) {
            QQmlComponent maker(engine, layerFile);
            lent_ = maker.create();
            if (!lent_)
                return;
            lent_->setParent(this);
        }
        auto* effect = lent_->property("effect").value<QQmlComponent*>();
        // The layer's own settings are read afresh at each loan, before the lines below overwrite
        // them.
        layerWasEnabled_ = layer->property("enabled").toBool();
        layerEffect_ = layer->property("effect").value<QQmlComponent*>();
        layer->setProperty("effect", QVariant::fromValue<QQmlComponent*>(effect));
        layer->setProperty("enabled", true);
        return;
    }
    layer->setProperty("enabled", layerWasEnabled_);
    layer->setProperty("effect", QVariant::fromValue<QQmlComponent*>(layerEffect_));
}
