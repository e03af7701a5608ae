/*
 * Pins down how server dates are read and how dates and durations are turned into text. Moments
 * are built in UTC by a helper, and expected texts are put together from the same language table
 * the code under test uses, so the tests do not depend on the wording. The reading tests feed JSON
 * values of several types; the text tests set the client's wall clock where today matters.
 */
#include "core/global/SDate.h"
#include "core/link/Payload.h"
#include "core/texts/SLocals.h"
#include "support/TestClient.h"

namespace {

qint64 utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC).toMSecsSinceEpoch();
}

class ServerDates : public ::testing::Test {
protected:
    // Declared first, so the client exists before the two singletons below are fetched.
    TestClient client;
    SDate& dates = SDate::getInstance();
    SLocals& texts = SLocals::getInstance();

    /// A count in digits and its word in the current language.
    QString words(qint64 count, const char* unit) const
    {
        return QString::number(count) + u' ' + texts.suffix(QString::fromLatin1(unit), double(count));
    }
};

TEST_F(ServerDates, ReadsEachAcceptedFormAsUtc)
{
    const qint64 noon = utc(2016, 2, 16, 12);
    struct Case {
        QJsonValue value;
        qint64 expected;
    };
    // An offset is subtracted to reach UTC: 14:30 at +02:30 and 07:00 at -0500 are both noon.
    // Digits past the milliseconds do not count, so .123456 adds 123, while .25 is a fraction and
    // adds 250. Numbers, also as text, are milliseconds since 1970 and may be negative.
    const Case cases[] = {
        {"2016/02/16 12:00:00", noon},
        {"2016-02-16 12:00:00", noon},
        {"2016-02-16T12:00:00", noon},
        {"2016-02-16T12:00:00Z", noon},
        {"2016-02-16T14:30:00+02:30", noon},
        {"2016-02-16T07:00:00-0500", noon},
        {"2016-02-16T12:00:00.25", noon + 250},
        {"2016-02-16T12:00:00.123456", noon + 123},
        {"2016/2/16", utc(2016, 2, 16)},
        {double(noon), noon},
        {QString::number(noon), noon},
        {-1000.0, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(payload::toText(c.value).toStdString());
        const QDateTime date = SDate::getDateTimezoneOffset(c.value);
        ASSERT_TRUE(date.isValid());
        EXPECT_EQ(date.toMSecsSinceEpoch(), c.expected);
    }
}

TEST_F(ServerDates, GarbageGivesAnInvalidDate)
{
    // Well-formed text with an impossible month, day or hour must fail rather than roll over, and
    // so must trailing words, non-finite numbers and numbers too large for a date.
    const QJsonValue cases[] = {"tomorrow", "", "2016/13/01 00:00:00", "2016/02/30 00:00:00",
        "2016-02-16 25:00:00", "2016-02-16 12:00:00 and more", "nan", "inf", "1e300", 1e300, true,
        QJsonValue::Null, QJsonObject{{"date", "2016/02/16 12:00:00"}}};
    for (const QJsonValue& value : cases) {
        SCOPED_TRACE(payload::toText(value).toStdString());
        EXPECT_FALSE(SDate::getDateTimezoneOffset(value).isValid());
    }
}

TEST_F(ServerDates, SplitsADurationIntoUnits)
{
    const auto t = SDate::getTotalTime(((2 * 24 + 3) * 3600 + 4 * 60 + 5) * 1000LL + 6);
    EXPECT_EQ(t.days, 2);
    EXPECT_EQ(t.hours, 3);
    EXPECT_EQ(t.minutes, 4);
    EXPECT_EQ(t.seconds, 5);
    EXPECT_EQ(t.milliseconds, 6);
}

TEST_F(ServerDates, DurationTextShowsTheLargestUnitAndTheNext)
{
    constexpr qint64 second = 1000;
    constexpr qint64 minute = 60 * second;
    constexpr qint64 hour = 60 * minute;
    constexpr qint64 day = 24 * hour;
    struct Case {
        qint64 ms;
        bool hours, minutes, seconds, millis;
        QString expected;
    };
    // At most two neighbouring units appear, and a zero second unit is left out without looking
    // further down: 3 days and 5 minutes is just "3 days". A unit switched off by its flag is not
    // replaced by a smaller one, so 5 minutes without the minutes flag gives an empty text. Zero
    // is empty too, unless hours are off, when it counts as 0 days.
    const Case cases[] = {
        {0, true, true, true, false, ""},
        {0, false, true, true, false, words(0, "day")},
        {1500, true, true, true, true, words(1, "second")},
        {250, true, true, true, true, words(250, "millisecond")},
        {250, true, true, true, false, ""},
        {90 * minute, true, true, true, false, words(1, "hour") + ' ' + words(30, "minute")},
        {61 * second, true, true, true, false, words(1, "minute") + ' ' + words(1, "second")},
        {3 * day + 5 * minute, true, true, true, false, words(3, "day")},
        {3 * day + 5 * hour, true, true, true, false, words(3, "day") + ' ' + words(5, "hour")},
        {3 * day + 5 * hour, false, true, true, false, words(3, "day")},
        {2 * hour + 7 * minute, true, false, true, false, words(2, "hour")},
        {5 * minute, true, false, true, false, ""},
        {5 * minute + 9 * second, true, true, false, false, words(5, "minute")},
        {45 * second, true, true, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(dates.getTotalTimeString(c.ms, c.hours, c.minutes, c.seconds, c.millis), c.expected);
    }
}

TEST_F(ServerDates, DateTextDependsOnHowFarFromTodayInUtc)
{
    client.clock().setWallMs(utc(2026, 3, 15, 9, 5, 30));
    const QString today = texts.text("todayAt");
    struct Case {
        qint64 moment;
        QString expected;
    };
    // The calendar day decides, not the distance: 23:59 on the 14th is about nine hours back, yet
    // it gets a date. Another year shows the year in place of the time. Month keys count from
    // zero, so March is m2.
    const Case cases[] = {
        {utc(2026, 3, 15, 9, 5, 30), today + " 09:05"},
        {utc(2026, 3, 15, 0, 0), today + " 00:00"},
        {utc(2026, 3, 14, 23, 59), "14 " + texts.text("m2") + " 23:59"},
        {utc(2026, 7, 4, 1, 2), "4 " + texts.text("m6") + " 01:02"},
        {utc(2025, 12, 31, 23, 59), "31 " + texts.text("m11") + " 2025"},
        {utc(2027, 1, 1), "1 " + texts.text("m0") + " 2027"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(dates.getDateTimeStringUTC(c.moment), c.expected);
    }
}

TEST_F(ServerDates, TwoDigitTimeParts)
{
    // A negative part is shown as zero, and a part with more than two digits is kept whole, not
    // cut.
    const std::pair<qint64, const char*> cases[]
        = {{0, "00"}, {-3, "00"}, {7, "07"}, {12, "12"}, {123, "123"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(SDate::get2DigitsTimeString(n), text) << n;
}

} // namespace
