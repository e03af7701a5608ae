#include "skins/Look.h"
#include "support/QmlWarnings.h"
#include "support/TestClient.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

namespace {

const QString moduleFolder = QStringLiteral(":/qt/qml/Tesselo/Skins");

/// A value of the declared type for every required property, so that a delegate made
/// on its own is complete.
QVariantMap requiredDefaults(const QString& source)
{
    static const QRegularExpression required(QStringLiteral(R"(required property (\w+) (\w+))"));
    QVariantMap values;
    for (const auto& match : required.globalMatch(source)) {
        const QString type = match.captured(1);
        QVariant value;
        if (type == QLatin1String("string"))
            value = QString();
        else if (type == QLatin1String("int") || type == QLatin1String("real"))
            value = 0;
        else if (type == QLatin1String("bool"))
            value = false;
        else
            value = QVariant::fromValue<QObject*>(nullptr);
        values.insert(match.captured(2), value);
    }
    return values;
}

// Each skin, widget and effect, made on its own with nothing set, loads and says
// nothing: a warning here is a fault that every screen using it would repeat.
TEST(SkinsLoad, EveryFileOfTheModuleLoadsWithoutAWarning)
{
    TestClient client;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    installLook(engine);
    QmlWarnings warnings(engine);

    int files = 0;
    QDirIterator it(moduleFolder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        const QString type = QFileInfo(path).completeBaseName();
        const bool singleton = source.contains(QStringLiteral("pragma Singleton"));
        const QString made = singleton
            ? QStringLiteral(
                "import QtQuick\nimport Tesselo.Skins\nQtObject { readonly property var it: %1 }")
            : QStringLiteral("import QtQuick\nimport Tesselo.Skins\n%1 {}");
        QQmlComponent component(&engine);
        component.setData(made.arg(type).toUtf8(), QUrl(QStringLiteral("qrc:/load/%1.qml").arg(type)));
        // Qt crashes when a component that did not compile is given initial properties.
        if (!component.isReady()) {
            ADD_FAILURE() << path.toStdString() << ": " << component.errorString().toStdString();
            warnings.clear();
            continue;
        }
        std::unique_ptr<QObject> object(component.createWithInitialProperties(requiredDefaults(source)));
        EXPECT_TRUE(object) << path.toStdString() << ": " << component.errorString().toStdString();
        client.advance(1s);
        QCoreApplication::processEvents();
        object.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(warnings.empty()) << path.toStdString() << ":\n" << warnings.text();
        warnings.clear();
        ++files;
    }
    EXPECT_GT(files, 0) << "the module's files were not found";
}

} // namespace
