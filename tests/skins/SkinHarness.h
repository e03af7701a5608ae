#pragma once

#include "skins/Look.h"
#include "support/TestClient.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

/// Makes skins from a few lines of QML, in an engine with the client's look and a whole
/// client behind Client, and reads back what they show.
class SkinHarness : public ::testing::Test {
protected:
    TestClient client;
    QQmlEngine engine;

    SkinHarness()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
    }

    /// An object made from QML written after the imports; null, with a failure, when it
    /// does not load. Properties in before are set before the object completes.
    std::unique_ptr<QQuickItem> make(const QString& qml, const QVariantMap& before = {})
    {
        QQmlComponent component(&engine);
        component.setData(
            ("import QtQuick\nimport QtQuick.Templates as T\nimport Tesselo.Skins\n" + qml).toUtf8(),
            QUrl(QStringLiteral("qrc:/skin-test.qml")));
        QObject* made = component.beginCreate(engine.rootContext());
        if (!made) {
            ADD_FAILURE() << component.errorString().toStdString();
            return {};
        }
        for (auto it = before.begin(); it != before.end(); ++it)
            made->setProperty(it.key().toUtf8(), it.value());
        component.completeCreate();
        auto item = std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(made));
        if (!item)
            ADD_FAILURE() << "not an item";
        return item;
    }

    /// The art pieces showing under root, bottom to top: visible, with a size.
    static std::vector<QQuickItem*> shownPieces(QQuickItem* root)
    {
        std::vector<QQuickItem*> shown;
        collect(root, shown);
        return shown;
    }

    /// The names of the pieces showing, bottom to top.
    static QStringList shownArt(QQuickItem* root)
    {
        QStringList names;
        for (QQuickItem* piece : shownPieces(root))
            names.append(piece->property("name").toString());
        return names;
    }

    static QQuickItem* find(QQuickItem* root, const QString& name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }

    /// Every item in the tree under root, root included.
    static int countItems(QQuickItem* root)
    {
        int n = 1;
        for (QQuickItem* child : root->childItems())
            n += countItems(child);
        return n;
    }

private:
    static bool isArt(QQuickItem* item)
    {
        return item->property("stretches").isValid() && item->property("natural").isValid();
    }

    // Children in paint order: the order of childItems, lowered or raised by z.
    static void collect(QQuickItem* item, std::vector<QQuickItem*>& shown)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (isArt(item)) {
            if (item->width() > 0 && item->height() > 0 && !item->property("name").toString().isEmpty())
                shown.push_back(item);
            return;
        }
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(
            children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        for (QQuickItem* child : children)
            collect(child, shown);
    }
};
