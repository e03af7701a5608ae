/*
 * Turns loosely typed JSON values into C++ ones by looking at the value's type first and falling
 * back to undefined, zero or empty text. The conversions build on one another: toInt32 starts from
 * toReal, and toText writes numbers through numberText.
 */
#include "core/link/Payload.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <charconv>
#include <cmath>

namespace payload {

QJsonValue at(const QJsonValue& array, int index)
{
    if (!array.isArray() || index < 0)
        return QJsonValue(QJsonValue::Undefined);
    const QJsonArray a = array.toArray();
    return index < a.size() ? a.at(index) : QJsonValue(QJsonValue::Undefined);
}

QJsonValue field(const QJsonValue& object, const QString& key)
{
    if (!object.isObject())
        return QJsonValue(QJsonValue::Undefined);
    return object.toObject().value(key);
}

bool has(const QJsonValue& object, const QString& key)
{
    return object.isObject() && object.toObject().contains(key);
}

int size(const QJsonValue& array) { return array.isArray() ? int(array.toArray().size()) : 0; }

double toReal(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::String: {
        bool ok = false;
        // The parse follows the C locale whatever the system uses: " 1.5 " gives 1.5, while "1,5"
        // fails and gives 0.
        const double parsed = value.toString().trimmed().toDouble(&ok);
        return ok ? parsed : 0;
    }
    default:
        return 0;
    }
}

qint32 toInt32(const QJsonValue& value)
{
    const double real = toReal(value);
    // A text such as "inf" can parse to a number that is not finite, and casting that to an
    // integer would be undefined.
    if (!std::isfinite(real))
        return 0;
    const double whole = std::trunc(real);
    // fmod keeps the sign, so a negative remainder is lifted by 2^32 before the unsigned cast.
    // Both -1 and 4294967295 end as the bits of 4294967295, which read back as -1.
    const double wrapped = std::fmod(whole, 4294967296.0);
    const auto bits = static_cast<std::uint32_t>(
        static_cast<std::int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    return static_cast<qint32>(bits);
}

QString toText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

bool truthy(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // NaN compares unequal to 0, so it needs its own test.
        return d != 0 && !std::isnan(d);
    }
    case QJsonValue::String:
        return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    default:
        return false;
    }
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Also catches negative zero, which would otherwise be written as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // The longest shortest-form double in fixed notation takes fewer than 330 characters, so the
    // conversion cannot run out of room.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

std::optional<QJsonValue> parse(QByteArrayView text)
{
    // QJsonDocument takes only arrays and objects at the top: wrap the text in one.
    QByteArray wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped.append('[').append(text.data(), text.size()).append(']');
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    // The size test refuses what only the wrapping made valid: empty text becomes an empty array,
    // and "1,2" becomes two elements.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

} // namespace payload
