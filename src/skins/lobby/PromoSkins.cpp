/*
 * Turns a full skin name into a QML component, made once per name and kept in made_ for later
 * calls.
 */
#include "skins/lobby/PromoSkins.h"

namespace {
const QLatin1String package("lobbym.buttons.");
}

PromoSkins::PromoSkins(QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , engine_(engine)
{ }

QStringList PromoSkins::skins()
{
    return {QStringLiteral("DominoBtnSkin"), QStringLiteral("TambloBtnSkin"),
        QStringLiteral("BrellicBtnSkin"), QStringLiteral("KobbBtnSkin")};
}

bool PromoSkins::isClassName(const QString& name)
{
    return name.startsWith(package) && skins().contains(name.mid(package.size()));
}

QQmlComponent* PromoSkins::component(const QString& name)
{
    // The name becomes QML source below, so only the listed ones pass:
    // "lobbym.buttons.KobbBtnSkin" ends as "KobbBtnSkin {}".
    if (!isClassName(name) || !engine_)
        return nullptr;
    if (QQmlComponent* made = made_.value(name))
        return made;
    // Made by type name, so the lookup holds wherever the skin's file lives in the module.
    auto* made = new QQmlComponent(engine_, this);
    made->setData("import Tesselo.Skins\n" + name.mid(package.size()).toUtf8() + " {}\n", QUrl());
    // Keeps the QML engine from collecting a component that made_ still points to.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    made_.insert(name, made);
    return made;
}
