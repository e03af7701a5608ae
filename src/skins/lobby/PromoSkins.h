#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

/// The cross-promotion skins under the full names by which the server chooses them:
/// the lobby buttons' package, "lobbym.buttons.", then the skin's class name. Owns one
/// component per skin, made on first use in its engine; which skin is chosen, and when,
/// is the lobby menu's.
class PromoSkins : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList skins READ skins CONSTANT)
public:
    explicit PromoSkins(QQmlEngine* engine, QObject* parent = nullptr);
    static PromoSkins* create(QQmlEngine* qml, QJSEngine*) { return new PromoSkins(qml); }

    /// The class names of the four skins.
    static QStringList skins();
    /// Whether the text is exactly the full name of one of them.
    Q_INVOKABLE static bool isClassName(const QString& name);
    /// The skin of that full name; none for any other text.
    Q_INVOKABLE QQmlComponent* component(const QString& name);

private:
    QPointer<QQmlEngine> engine_;
    QHash<QString, QQmlComponent*> made_;
};
