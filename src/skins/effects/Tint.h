#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QQmlComponent;
class QQuickItem;

/// The colour change that an attention effect lays over one control: its colours
/// pulled toward a tint by an amount, then scaled by an exposure and a brightness
/// (1 leaves them as they are). While the look differs from the control's own, the
/// control is drawn through TintEffect in a layer; at rest it carries no layer, so an
/// idle control costs nothing. It belongs to its control; it owns the effect it lends
/// the control's layer and gives back the layer's own settings.
class Tint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A control's tint is made by Filters")
    Q_PROPERTY(double exposure READ exposure WRITE setExposure NOTIFY changed)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY changed)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY changed)
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    /// The control's tint, made on first use; none for no control.
    static Tint* of(QObject* control);
    /// The control's tint if it has one.
    static Tint* find(const QObject* control);

    double exposure() const { return exposure_; }
    void setExposure(double value);
    QColor colour() const { return colour_; }
    void setColour(const QColor& value);
    double amount() const { return amount_; }
    void setAmount(double value);
    double brightness() const { return brightness_; }
    void setBrightness(double value);
    /// True while the look differs from the control's own.
    bool shown() const { return shown_; }

signals:
    void changed();
    void shownChanged();

private:
    explicit Tint(QObject* control);
    void update();
    void lendLayer(bool lend);

    double exposure_ = 1;
    QColor colour_ = Qt::white;
    double amount_ = 0;
    double brightness_ = 1;
    bool shown_ = false;
    /// The holder of the effect lent to the layer, made on first use.
    QPointer<QObject> lent_;
    bool layerWasEnabled_ = false;
    QPointer<QQmlComponent> layerEffect_;
};
