#pragma once

#include "platform/Clock.h"
#include "platform/Observable.h"

#include <QObject>
#include <QString>

#include <memory>

/// Base of everything the modal queue and the toast queues show: a C++ object with the
/// pop-up's fields and actions, drawn by the QML file named by view(). The queue that
/// shows it sets its scale and place; its view reports the unscaled size it lays out.
class PopUp : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString view READ view CONSTANT)
    Q_PROPERTY(double scale READ scale NOTIFY placed)
    Q_PROPERTY(double x READ x NOTIFY placed)
    Q_PROPERTY(double y READ y NOTIFY placed)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY resized)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY resized)
public:
    using QObject::QObject;

    /// The QML component that lays the pop-up out, relative to the screens module.
    virtual QString view() const = 0;
    /// Runs when a queue takes the pop-up out with closing.
    virtual void close() { }
    /// A queue has just put the pop-up on screen.
    virtual void shown() { }
    /// A queue has just taken it off the screen, with or without closing.
    virtual void hidden() { }
    /// Its own enlargement on a phone, where the modal queue has none for its class.
    virtual double mobileFactor() const { return 1; }
    /// Corrects the place the modal queue centred it at.
    virtual void overridePosition() { }

    bool visible() const { return visible_; }
    void setVisible(bool v) { assign(visible_, v, this, &PopUp::visibleChanged); }

    double scale() const { return scale_; }
    double x() const { return x_; }
    double y() const { return y_; }
    void setScale(double s);
    void setPosition(double x, double y);

    double width() const { return width_; }
    void setWidth(double w) { assign(width_, w, this, &PopUp::resized); }
    double height() const { return height_; }
    void setHeight(double h) { assign(height_, h, this, &PopUp::resized); }

    /// The address itself when a view may load a picture from it (http or https only),
    /// else empty: a picture named from outside never reaches a local file or resource.
    static QString webPicture(const QString& address);

signals:
    void visibleChanged();
    void placed();
    void resized();

private:
    bool visible_ = true;
    double scale_ = 1;
    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
};

/// Keeps a pop-up that just left its queue alive until a later turn, so that views and
/// handlers still reading its fields in this turn find it whole.
void releaseLater(Clock& clock, const QObject* owner, std::shared_ptr<PopUp> popUp);
