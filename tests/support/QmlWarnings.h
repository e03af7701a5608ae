#pragma once

#include <QQmlEngine>
#include <QStringList>
#include <QtGlobal>

/// Collects every warning that QML gives while it lives: the engine's own and those
/// that QML reports through the message handler (console.warn, what Qt's own types
/// say). One may live at a time; it puts the former handler back when it goes.
class QmlWarnings {
public:
    explicit QmlWarnings(QQmlEngine& engine);
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    QStringList list;

    bool empty() const { return list.isEmpty(); }
    std::string text() const { return list.join(u'\n').toStdString(); }
    void clear() { list.clear(); }

private:
    QMetaObject::Connection fromEngine_;
    QtMessageHandler previous_;
};
