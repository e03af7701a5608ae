#include "screens/tournament/Countdown.h"

#include "core/global/SDate.h"
#include "core/texts/SLocals.h"

Countdown Countdown::of(qint64 remainingMs)
{
    const SDate::TotalTime total = SDate::getTotalTime(remainingMs);
    const SLocals& texts = SLocals::getInstance();
    Countdown c;
    c.timeDays = QString::number(total.days);
    c.days = texts.suffix(QStringLiteral("day"), double(total.days));
    c.timeHours = QString::number(total.hours);
    c.hours = texts.suffix(QStringLiteral("hour"), double(total.hours));
    c.timeMinutes = QString::number(total.minutes);
    c.minutes = texts.suffix(QStringLiteral("minute"), double(total.minutes));
    c.timeSeconds = QString::number(total.seconds);
    c.seconds = texts.suffix(QStringLiteral("second"), double(total.seconds));
    if (total.days > 0)
        c.cells = {c.timeDays, c.days, c.timeHours, c.hours, c.timeMinutes, c.minutes};
    else
        c.cells = {c.timeHours, c.hours, c.timeMinutes, c.minutes, c.timeSeconds, c.seconds};
    return c;
}
