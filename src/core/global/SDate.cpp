/*
 * Turns server date values into UTC moments, and moments and durations into display texts. Parsing
 * tries epoch milliseconds first, as a number or as text, then a written date; anything else gives
 * an invalid QDateTime. Duration texts are built from the split that getTotalTime makes, with unit
 * words from SLocals. Date texts are shortened by comparing the moment with the hub's clock, both
 * in UTC.
 */
#include "core/global/SDate.h"

#include "core/link/Payload.h"
#include "core/texts/SLocals.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The widest moment a server date may name, either way of 1970: 100 million days.
constexpr double widestMs = 8.64e15;

QDateTime fromMs(double ms)
{
    // A cast of NaN or of a number beyond 64 bits has no defined result.
    if (!std::isfinite(ms) || std::fabs(ms) > widestMs)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
}

} // namespace

SDate::SDate(Hub& hub)
    : hub_(hub)
{ }

QDateTime SDate::getDateTimezoneOffset(const QJsonValue& value)
{
    if (value.isDouble())
        return fromMs(value.toDouble());
    QString text = payload::toText(value).trimmed();
    if (text.isEmpty())
        return {};
    bool isNumber = false;
    // Numbers are tried before the date pattern, so the text "2024" means 2024 milliseconds after
    // 1970, not a year.
    const double ms = text.toDouble(&isNumber);
    if (isNumber)
        return fromMs(ms);

    // The year comes first. Time, seconds, fraction and zone may each be missing, but seconds need
    // a time and a fraction needs seconds.
    static const QRegularExpression wallClock(QStringLiteral(
        R"(^(\d{4})[/-](\d{1,2})[/-](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?)?\s*(Z|[+-]\d{2}:?\d{2})?$)"));
    const auto m = wallClock.match(text);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Only milliseconds are kept of a longer fraction.
    const QString fraction = m.captured(7).left(3).leftJustified(3, u'0');
    // Groups that did not match are empty and read as 0, so a bare date means midnight. A fraction
    // of "5" was padded to "500" and gives 500 ms.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
        m.captured(7).isEmpty() ? 0 : fraction.toInt());
    // The pattern checks only digit counts; a month of 13 or an hour of 25 is refused here.
    if (!date.isValid() || !time.isValid())
        return {};
    QDateTime result(date, time, Qt::UTC);
    const QString zone = m.captured(8);
    if (!zone.isEmpty() && zone != QLatin1String("Z")) {
        const QString digits = QString(zone).remove(u':');
        const int sign = digits.startsWith(u'-') ? -1 : 1;
        const int offset = sign * (digits.mid(1, 2).toInt() * 3600 + digits.mid(3, 2).toInt() * 60);
        // The text shows the time in its own zone, so the offset is subtracted: 12:00+02:30 has an
        // offset of 9000 seconds and becomes 09:30 UTC.
        result = result.addSecs(-offset);
    }
    return result;
}

SDate::TotalTime SDate::getTotalTime(qint64 durationMs)
{
    constexpr qint64 day = 24 * 3600000LL;
    TotalTime t;
    t.date = QDateTime::fromMSecsSinceEpoch(durationMs, Qt::UTC);
    t.time = durationMs;
    // A negative duration counts as zero in the units, while date and time keep the value as
    // given. 90061001 ms splits into 1 day, 1 hour, 1 minute, 1 second and 1 millisecond.
    qint64 rest = std::max<qint64>(durationMs, 0);
    t.days = rest / day;
    rest -= t.days * day;
    t.hours = rest / 3600000;
    rest -= t.hours * 3600000;
    t.minutes = rest / 60000;
    rest -= t.minutes * 60000;
    t.seconds = rest / 1000;
    t.milliseconds = rest - t.seconds * 1000;
    return t;
}

QString SDate::unit(const char* base, qint64 count) const
{
    return QString::number(count) + u' '
        + SLocals::getInstance().suffix(QString::fromLatin1(base), double(count));
}

QString SDate::getTotalTimeString(qint64 durationMs, bool hoursAllowed, bool minutesAllowed,
    bool secondsAllowed, bool millisecondsAllowed) const
{
    const TotalTime t = getTotalTime(durationMs);
    // The largest unit that is not zero and, when allowed and not zero, the next one.
    const auto pair
        = [this](const char* big, qint64 bigCount, bool smallAllowed, const char* small, qint64 smallCount) {
              QString text = unit(big, bigCount);
              if (smallAllowed && smallCount > 0)
                  text += u' ' + unit(small, smallCount);
              return text;
          };
    // Only the unit directly below may follow: 1 day, 0 hours and 5 minutes gives the day alone.
    if (t.days > 0)
        return pair("day", t.days, hoursAllowed, "hour", t.hours);
    // Without hours, a duration under a day still gives a text, a count of 0 days; the later
    // checks for smaller units return an empty string instead.
    if (!hoursAllowed)
        return unit("day", 0);
    if (t.hours > 0)
        return pair("hour", t.hours, minutesAllowed, "minute", t.minutes);
    if (!minutesAllowed)
        return {};
    if (t.minutes > 0)
        return pair("minute", t.minutes, secondsAllowed, "second", t.seconds);
    if (!secondsAllowed)
        return {};
    if (t.seconds > 0)
        return unit("second", t.seconds);
    if (!millisecondsAllowed)
        return {};
    if (t.milliseconds > 0)
        return unit("millisecond", t.milliseconds);
    return {};
}

QString SDate::getDateTimeStringUTC(qint64 epochMs) const
{
    SLocals& texts = SLocals::getInstance();
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(epochMs, Qt::UTC);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(hub_.clock().wallMs(), Qt::UTC);
    // QDate counts months from 1, the text keys from 0: January is "m0", December "m11".
    const QString month = texts.text(QStringLiteral("m%1").arg(date.date().month() - 1));
    const QString clock
        = get2DigitsTimeString(date.time().hour()) + u':' + get2DigitsTimeString(date.time().minute());
    // Another year shows the year in place of the clock time; another day of this year shows day,
    // month and time. The day changes at midnight UTC, not at the player's midnight.
    if (date.date().year() != now.date().year())
        return QString::number(date.date().day()) + u' ' + month + u' ' + QString::number(date.date().year());
    if (date.date() != now.date())
        return QString::number(date.date().day()) + u' ' + month + u' ' + clock;
    return texts.text(QStringLiteral("todayAt")) + u' ' + clock;
}

QString SDate::get2DigitsTimeString(qint64 n)
{
    if (n <= 0)
        return QStringLiteral("00");
    if (n < 10)
        return u'0' + QString::number(n);
    return QString::number(n);
}
