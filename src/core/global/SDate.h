#pragma once

#include "core/Hub.h"

#include <QDateTime>
#include <QJsonValue>
#include <QObject>

/// Server dates and the texts of dates and durations. Server dates are wall-clock
/// times meant as UTC; durations are milliseconds.
class SDate : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SDate)
public:
    struct TotalTime {
        /// The duration itself, as a date whose time value is its milliseconds.
        QDateTime date;
        qint64 time = 0;
        qint64 days = 0;
        qint64 hours = 0;
        qint64 minutes = 0;
        qint64 seconds = 0;
        qint64 milliseconds = 0;
    };

    explicit SDate(Hub& hub);

    /// A server date as a UTC moment: "2016/02/16 12:00:00", ISO 8601 with a blank or
    /// a T (a zone, when given, is honoured), or Unix milliseconds as a number or text.
    /// An invalid date when it is none of these.
    static QDateTime getDateTimezoneOffset(const QJsonValue& value);

    static TotalTime getTotalTime(qint64 durationMs);
    QString getTotalTimeString(qint64 durationMs, bool hoursAllowed = true, bool minutesAllowed = true,
        bool secondsAllowed = true, bool millisecondsAllowed = false) const;
    /// A moment as a short UTC text against the current moment: today, this year, or
    /// another year.
    QString getDateTimeStringUTC(qint64 epochMs) const;
    static QString get2DigitsTimeString(qint64 n);

private:
    QString unit(const char* base, qint64 count) const;

    Hub& hub_;
};
