#pragma once

#include "skins/Look.h"
#include "support/QmlWarnings.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

/// Views of the screens, made in an engine of their own over the fixture's client;
/// every warning they give fails the test. The fixture's own set-up runs first and its
/// tear-down last, with the views gone by then.
template <class Fixture> class ViewsOf : public Fixture {
protected:
    QQmlEngine engine;
    std::unique_ptr<QmlWarnings> warnings;
    /// The view that openView() made last.
    std::unique_ptr<QQuickItem> view;

    void SetUp() override
    {
        Fixture::SetUp();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
        warnings = std::make_unique<QmlWarnings>(engine);
    }
    void TearDown() override
    {
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(warnings->empty()) << warnings->text();
        warnings.reset();
        Fixture::TearDown();
    }

    /// A type of the screens' module with its first properties; null when it does
    /// not load.
    std::unique_ptr<QQuickItem> make(const QString& type, const QVariantMap& properties = {})
    {
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nimport Tesselo.Screens\n%1 {}").arg(type).toUtf8(), QUrl());
        return create(component, properties);
    }
    /// A screen's file of the screens' module ("rooms/GroupRooms.qml") over its pop-up,
    /// kept as the view.
    QQuickItem* openView(const QString& file, QObject* popUp)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/") + file));
        view = create(component, {{"popUp", QVariant::fromValue(popUp)}});
        return view.get();
    }

    static QQuickItem* child(QQuickItem* root, const char* name)
    {
        return root->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    /// The first item of that name anywhere below item, in the tree of visual children.
    static QQuickItem* search(const QString& name, QQuickItem* item)
    {
        for (QQuickItem* below : item->childItems()) {
            if (below->objectName() == name)
                return below;
            if (QQuickItem* found = search(name, below))
                return found;
        }
        return nullptr;
    }
    /// The item of the view at a path of names, each anywhere below the one before,
    /// once the named lists have laid out their rows.
    QQuickItem* find(const QString& path, std::initializer_list<const char*> lists = {})
    {
        if (!view)
            return nullptr;
        for (const char* list : lists) {
            if (QQuickItem* found = search(QString::fromLatin1(list), view.get()))
                QMetaObject::invokeMethod(found, "forceLayout");
        }
        QQuickItem* at = view.get();
        for (const QString& name : path.split(u'/'))
            at = at ? search(name, at) : nullptr;
        return at;
    }

private:
    static std::unique_ptr<QQuickItem> create(QQmlComponent& component, const QVariantMap& properties)
    {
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
};
