#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

/// Reading what the server sends, loosely: a missing index or key reads as undefined,
/// numbers may come as text, and integers wrap at 32 bits. None of these functions
/// fails or has undefined behaviour, whatever the value.
namespace payload {

/// Element i of an array; undefined when the value is no array or too short.
QJsonValue at(const QJsonValue& array, int index);
/// Member key of an object; undefined when the value is no object or lacks it.
QJsonValue field(const QJsonValue& object, const QString& key);
bool has(const QJsonValue& object, const QString& key);
/// Length of an array, 0 for anything else.
int size(const QJsonValue& array);

/// A number: numbers as they are, texts parsed as decimals (0 when they are not
/// numbers), true 1, anything else 0.
double toReal(const QJsonValue& value);
/// toReal cut to its whole part and wrapped to 32 bits; 0 for NaN and infinities.
qint32 toInt32(const QJsonValue& value);
/// Texts as they are, numbers as their shortest decimal, booleans as "true" or
/// "false", anything else empty.
QString toText(const QJsonValue& value);
/// false for undefined, null, false, 0, NaN and the empty text; true otherwise.
bool truthy(const QJsonValue& value);

/// The shortest decimal text that reads back as the same number, with no exponent,
/// no trailing zeros and no point for whole values.
QString numberText(double value);

/// Parses any JSON text, scalars at the top included; nothing when it is not JSON.
std::optional<QJsonValue> parse(QByteArrayView text);

} // namespace payload
