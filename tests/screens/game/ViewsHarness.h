#pragma once

#include "skins/Look.h"
#include "support/QmlWarnings.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

/// The game screen's views, made in an engine of their own over the fixture's client;
/// every warning they give fails the test.
template <class Fixture> class ViewsOf : public Fixture {
protected:
    QQmlEngine engine;
    std::unique_ptr<QmlWarnings> warnings;

    void SetUp() override
    {
        Fixture::SetUp();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
        warnings = std::make_unique<QmlWarnings>(engine);
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(warnings->empty()) << warnings->text();
        warnings.reset();
    }

    std::unique_ptr<QQuickItem> make(const QString& type, const QVariantMap& properties = {})
    {
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nimport Tesselo.Screens\n%1 {}").arg(type).toUtf8(), QUrl());
        // A component that did not load would crash its creation.
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        std::unique_ptr<QQuickItem> item(
            qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        return item;
    }
    static QQuickItem* child(QQuickItem* root, const char* name)
    {
        return root->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
};
