#pragma once

#include <QString>
#include <QStringList>

/// The texts of a tournament countdown: the number and the unit word of each part of
/// the time left, and the three cells shown, which are days, hours and minutes while a
/// day or more is left and hours, minutes and seconds after that.
struct Countdown {
    QString timeDays, days, timeHours, hours, timeMinutes, minutes, timeSeconds, seconds;
    /// Number, word, number, word, number, word.
    QStringList cells;

    static Countdown of(qint64 remainingMs);
};
