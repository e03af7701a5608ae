/*
 * Splits a remaining time into numbers and unit words, picks the three pairs to show and announces
 * them with a single signal, sent last so that a reader finds every text already renewed.
 */
#include "screens/tournament/Countdown.h"

#include "core/global/SDate.h"
#include "core/texts/SLocals.h"

void Countdown::show(qint64 remainingMs)
{
    const SDate::TotalTime total = SDate::getTotalTime(remainingMs);
    const SLocals& texts = SLocals::getInstance();
    timeDays_ = QString::number(total.days);
    days_ = texts.suffix(QStringLiteral("day"), double(total.days));
    timeHours_ = QString::number(total.hours);
    hours_ = texts.suffix(QStringLiteral("hour"), double(total.hours));
    timeMinutes_ = QString::number(total.minutes);
    minutes_ = texts.suffix(QStringLiteral("minute"), double(total.minutes));
    timeSeconds_ = QString::number(total.seconds);
    seconds_ = texts.suffix(QStringLiteral("second"), double(total.seconds));
    // With 1 day, 2 hours, 3 minutes and 4 seconds left the cells carry 1, 2 and 3; with 0 days
    // they carry 2, 3 and 4. Both branches give six entries.
    if (total.days > 0)
        cells_ = {timeDays_, days_, timeHours_, hours_, timeMinutes_, minutes_};
    else
        cells_ = {timeHours_, hours_, timeMinutes_, minutes_, timeSeconds_, seconds_};
    emit changed();
}
