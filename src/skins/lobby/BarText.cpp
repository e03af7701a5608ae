/*
 * Formats numbers for labels: amount cuts and groups a number, playersOnline puts that into a
 * wording, and timeLeft picks between days and a clock reading.
 */
#include "skins/lobby/BarText.h"

#include "core/Hub.h"
#include "core/texts/SLocals.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 msPerSecond = 1000;
constexpr qint64 secondsPerDay = 24 * 60 * 60;
// Past this no balance or count is real; the cap keeps the cast defined.
constexpr double largestAmount = 1e15;

QString twoDigits(qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
} // namespace

QString BarText::amount(double chips)
{
    // Must come before the clamp, which would let a NaN through to the integer cast. An infinity
    // becomes 0 too, not the cap.
    if (!std::isfinite(chips))
        chips = 0;
    const auto whole = qint64(std::trunc(std::clamp(chips, -largestAmount, largestAmount)));
    // Grouped by threes with a comma in every language, as the bar is drawn.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(whole);
}

QString BarText::playersOnline(const QString& wording, double count)
{
    return QString(wording).replace(QLatin1String("_players"), amount(count));
}

QString BarText::timeLeft(double ms, const QString& daysWording)
{
    // Part seconds are dropped, so 999 ms already reads "0:00:00".
    const qint64 seconds
        = std::isfinite(ms) && ms > 0 ? qint64(std::min(ms, largestAmount)) / msPerSecond : 0;
    // 90,000,000 ms is 90,000 s and gives 1 day, with the hour left over not shown; 86,399 s still
    // reads "23:59:59".
    if (seconds >= secondsPerDay) {
        const qint64 days = seconds / secondsPerDay;
        const QString word = Hub::isRunning()
            ? SLocals::getInstance().suffix(QStringLiteral("day"), double(days))
            : QString();
        return QString(daysWording)
            .replace(QLatin1String("_num"), QString::number(days))
            .replace(QLatin1String("_days"), word);
    }
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(twoDigits(seconds / 60 % 60), twoDigits(seconds % 60));
}
