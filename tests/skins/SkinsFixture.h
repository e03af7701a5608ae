#pragma once

#include "skins/Look.h"
#include "support/TestClient.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

/// A whole client on the hand-advanced clock, and an engine with the client's look in
/// which a test makes the controls it drives.
class SkinsTest : public ::testing::Test {
protected:
    TestClient client;
    QQmlEngine engine;

    SkinsTest()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
    }

    /// Makes the QML given, with QtQuick and the skins imported.
    std::unique_ptr<QQuickItem> make(const QString& qml)
    {
        QQmlComponent component(&engine);
        component.setData(
            ("import QtQuick\nimport Tesselo.Skins\n" + qml).toUtf8(), QUrl("qrc:/test/Made.qml"));
        std::unique_ptr<QObject> made(component.create());
        EXPECT_TRUE(made) << component.errorString().toStdString();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(made.release()));
    }

    static QQuickItem* child(QQuickItem* in, const QString& name) { return in->findChild<QQuickItem*>(name); }
};
