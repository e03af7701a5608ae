/*
 * Reads the offer from a JSON file in two steps. load checks the outer shape of the sections and
 * returns either a filled Economy or an error text, without looking into the list items. resolve
 * then rewrites the hosted paths in place, and has to run before addresses are handed out.
 */
#include "game/Economy.h"

#include <QFile>
#include <QJsonDocument>

namespace devserver {

namespace {

const QString hostedPrefix = QStringLiteral("/domino/");

QJsonValue resolved(const QJsonValue& value, const QString& base)
{
    if (value.isString()) {
        const QString text = value.toString();
        return text.startsWith(hostedPrefix) ? QJsonValue(base + text) : value;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(resolved(item, base));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), resolved(it.value(), base));
        return out;
    }
    return value;
}

} // namespace

std::variant<Economy, QString> Economy::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("economy file %1: %2").arg(path, file.errorString());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("economy file %1: %2 at offset %3")
            .arg(path, error.errorString())
            .arg(error.offset);
    if (!document.isObject())
        return QStringLiteral("economy file %1: not a JSON object").arg(path);
    const QJsonObject root = document.object();
    Economy economy;
    struct ListSection {
        const char* key;
        QJsonArray Economy::*field;
    };
    for (const auto& [key, field] :
        {ListSection{"products", &Economy::products}, ListSection{"quests", &Economy::quests},
            ListSection{"banners", &Economy::banners}, ListSection{"promos", &Economy::promos}}) {
        const QJsonValue section = root.value(QLatin1String(key));
        // A section left out stays empty, but one written as null counts as present and fails the
        // list check.
        if (section.isUndefined())
            continue;
        if (!section.isArray())
            return QStringLiteral("economy file %1: \"%2\" must be a list").arg(path, QLatin1String(key));
        economy.*field = section.toArray();
    }
    const QJsonValue bonuses = root.value(QLatin1String("bonuses"));
    if (!bonuses.isUndefined() && !bonuses.isObject())
        return QStringLiteral("economy file %1: \"bonuses\" must be an object").arg(path);
    economy.bonuses = bonuses.toObject();
    return economy;
}

void Economy::resolve(const QString& base)
{
    // Meant for one call: resolved texts no longer begin with the prefix, so a second base would
    // change fileHost but not them.
    fileHost = base;
    products = resolved(products, base).toArray();
    quests = resolved(quests, base).toArray();
    bonuses = resolved(bonuses, base).toObject();
    banners = resolved(banners, base).toArray();
    promos = resolved(promos, base).toArray();
}

} // namespace devserver
