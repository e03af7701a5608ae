/*
 * Turns fuzz input into JSON values, with bytes taken from Input choosing each kind, size and
 * name. Values holds a reference to its Input, so each call carries on where the last one stopped.
 * Words supplies the names that text() and object keys draw on.
 */
#include "Program.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <limits>

namespace fuzz {

namespace {

constexpr int maxDepth = 4;
// Exclusive: the count is a byte modulo 6, so a container gets zero to five members.
constexpr int maxMembers = 6;

} // namespace

QByteArray Input::bytes(std::size_t count)
{
    // Clamps the count to what is left, so at_ never passes size_: with 3 bytes left, a count of
    // 10 yields 3.
    const std::size_t n = std::min(count, size_ - std::min(at_, size_));
    QByteArray out(reinterpret_cast<const char*>(data_ + at_), qsizetype(n));
    at_ += n;
    return out;
}

Words Words::fromDictionary(const QByteArray& text)
{
    Words words;
    static const QRegularExpression line(QStringLiteral("^(method|key)_[A-Za-z0-9_]*=\"(.*)\"$"));
    for (const QByteArray& raw : text.split('\n')) {
        // Trimming also drops a carriage return, which would otherwise keep the closing quote from
        // matching at the line's end.
        const auto match = line.match(QString::fromUtf8(raw.trimmed()));
        if (!match.hasMatch())
            continue;
        QString value = match.captured(2);
        value.replace(QLatin1String("\\\""), QLatin1String("\""));
        value.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        (match.captured(1) == QLatin1String("method") ? words.methods : words.keys).append(value);
    }
    return words;
}

int Values::smallInt()
{
    static constexpr int edges[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1,
        1'000'000, 65'536, 1'000'000'000};
    // Bytes 0 to 249 map to -2 to 247; 250 to 255 index the six edges, so 252 gives -1.
    const std::uint8_t b = in_.byte();
    if (b < 250)
        return int(b) - 2;
    return edges[b - 250];
}

QJsonValue Values::number()
{
    switch (in_.byte() % 6) {
    case 0:
        return smallInt();
    case 1:
        return double(std::int32_t(in_.quad()));
    case 2: {
        // Past 32 bits, where readers wrap.
        static constexpr double wide[] = {
            2147483648.0, 4294967296.0, -2147483649.0, 9007199254740993.0, 1e300, -1e300, 0.5, -0.5, 2.5e-7};
        return wide[in_.byte() % std::size(wide)];
    }
    case 3: {
        const std::uint64_t bits = std::uint64_t(in_.quad()) | (std::uint64_t(in_.quad()) << 32);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // JSON has no infinity or NaN, so such bit patterns become zero.
        return std::isfinite(d) ? d : 0.0;
    }
    case 4:
        // A number written as text.
        return QString::number(smallInt());
    default:
        return double(in_.word()) / 4;
    }
}

QString Values::text()
{
    switch (in_.byte() % 4) {
    case 0:
        return pick(words_.keys);
    case 1:
        return pick(words_.methods);
    case 2:
        return QString();
    default:
        return QString::fromUtf8(in_.shortBytes());
    }
}

QString Values::pick(const QStringList& list)
{
    const std::uint8_t b = in_.byte();
    // 255 always selects a fuzzed name, even when the list has entries; the empty check also keeps
    // the modulo below from dividing by zero.
    if (list.isEmpty() || b == 255)
        return QString::fromUtf8(in_.shortBytes());
    return list.at(b % list.size());
}

QJsonValue Values::value(int depth)
{
    // From depth 4 on only the five scalar kinds remain, which bounds the recursion. Bytes 5, 2,
    // 0, 1, 1 build the array [null, true]. Exhausted input reads as zero and so gives null.
    const std::uint8_t kind = in_.byte() % (depth >= maxDepth ? 5 : 8);
    switch (kind) {
    case 0:
        return QJsonValue::Null;
    case 1:
        return bool(in_.byte() & 1);
    case 2:
    case 3:
        return number();
    case 4:
        return text();
    case 5: {
        QJsonArray array;
        for (int n = in_.byte() % maxMembers; n > 0; --n)
            array.append(value(depth + 1));
        return array;
    }
    default: {
        QJsonObject object;
        for (int n = in_.byte() % maxMembers; n > 0; --n) {
            // Drawn in its own statement so that the key's bytes are read before the value's; a
            // repeated key replaces the earlier member.
            const QString key = pick(words_.keys);
            object.insert(key, value(depth + 1));
        }
        return object;
    }
    }
}

} // namespace fuzz
