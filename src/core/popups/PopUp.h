#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QString>

/// Base of everything the modal queue and the toast queues show: a C++ object with the
/// pop-up's fields and actions, drawn by the QML file named by view().
class PopUp : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString view READ view CONSTANT)
public:
    using QObject::QObject;

    /// The QML component that lays the pop-up out, relative to the screens module.
    virtual QString view() const = 0;
    /// Runs when a queue takes the pop-up out with closing.
    virtual void close() { }

    bool visible() const { return visible_; }
    void setVisible(bool v) { assign(visible_, v, this, &PopUp::visibleChanged); }

signals:
    void visibleChanged();

private:
    bool visible_ = true;
};
