/*
 * Checks how a player record merges server values, names guests and counts down its VIP and
 * multiplier times. Merging keeps old values where the new ones say nothing, then fills in a guest
 * name and picture if no social id remains. The two countdowns run on the client's test clock in
 * ticks of one second, so the tests set an end relative to that clock and then advance it. Loose
 * JSON input and the 32-bit wrap of rank numbers are covered as well.
 */
#include "core/records/UserInfoKobb.h"
#include "core/link/Payload.h"
#include "core/records/Rank.h"
#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"
#include "support/TestClient.h"

namespace {

class PlayerRecords : public ::testing::Test {
protected:
    TestClient client;

    // The end is measured from the test clock's current wall time, so a call after an advance
    // counts from the later moment.
    QDateTime in(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(client.clock().wallMs() + ms, Qt::UTC); }
};

struct Fields {
    double uid;
    QString name;
    QString photo;
    QString socialId;
};

TEST_F(PlayerRecords, MergesServerValuesAndFillsInGuests)
{
    const QString guest = SLocals::getInstance().text("guest");
    const QString picture1 = client.app().getPhotoUrl(1);
    const QString picture2 = client.app().getPhotoUrl(2);
    ASSERT_NE(picture1, picture2);
    struct Case {
        const char* name;
        Fields made;
        Fields merged;
        Fields expected; // socialId here is the kept socId
    };
    // Without a social id an empty name becomes the guest word plus at most the last four digits
    // of the uid, so 123456 gives 3456; an odd uid takes picture 1 and an even one picture 2. In a
    // merge a uid of 0 or below, an empty photo, and a social id that is empty or lacks the FB
    // prefix keep the old value. FB alone clears the social id, which turns Ann into guest 55
    // though her photo stays. An empty name keeps a social player's name but resets that of a
    // guest.
    const Case cases[] = {
        {"odd guest", {7, "", "", ""}, {}, {7, guest + "7", picture1, ""}},
        {"even guest of six digits", {123456, "", "", ""}, {}, {123456, guest + "3456", picture2, ""}},
        {"named guest gets a picture", {8, "Bob", "", ""}, {8, "Bob", "", ""}, {8, "Bob", picture2, ""}},
        {"a guest without a name gets the guest name", {8, "Bob", "", ""}, {},
            {8, guest + "8", picture2, ""}},
        {"social player gets no guest name", {8, "", "http://p/x.png", "FB1"}, {},
            {8, "", "http://p/x.png", "1"}},
        {"empty values keep a social player", {55, "Ann", "http://p/a.png", "FB9"}, {0, "", "", ""},
            {55, "Ann", "http://p/a.png", "9"}},
        {"the prefix alone makes a guest", {55, "Ann", "http://p/a.png", "FB9"}, {0, "", "", "FB"},
            {55, guest + "55", "http://p/a.png", ""}},
        {"no negative uid, no unprefixed social id", {55, "Ann", "", "FB9"}, {-3, "", "", "123"},
            {55, "Ann", "", "9"}},
        {"new values replace", {55, "Ann", "http://p/a.png", "FB9"}, {56, "Bea", "http://p/b.png", "FB10"},
            {56, "Bea", "http://p/b.png", "10"}},
        {"own record after a guest login", {0, guest, "", ""}, {7, "", "", ""},
            {7, guest + "7", picture1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is built first and merged afterwards, so the expected fields show the result
        // of both steps.
        UserInfoKobb record(c.made.uid, c.made.name, c.made.photo, c.made.socialId);
        record.setData(c.merged.uid, c.merged.name, c.merged.photo, c.merged.socialId);
        EXPECT_EQ(record.uid(), c.expected.uid);
        EXPECT_EQ(record.name(), c.expected.name);
        EXPECT_EQ(record.photo(), c.expected.photo);
        EXPECT_EQ(record.socId(), c.expected.socialId);
    }
}

TEST_F(PlayerRecords, ReadsServerObjectsLoosely)
{
    // The id arrives as text and is still read as the number 42.
    const auto made = UserInfoKobb::getNew(
        QJsonObject{{"id", "42"}, {"name", "Zed"}, {"avatarUrl", "http://a/z.png"}, {"socialId", "FB77"}});
    EXPECT_EQ(made->uid(), 42);
    EXPECT_EQ(made->name(), "Zed");
    EXPECT_EQ(made->photo(), "http://a/z.png");
    EXPECT_EQ(made->socId(), "77");

    // Keys missing from the object leave their fields as they were; only the name changes.
    made->setObj(QJsonObject{{"name", "Zoe"}});
    EXPECT_EQ(made->uid(), 42);
    EXPECT_EQ(made->name(), "Zoe");
    EXPECT_EQ(made->photo(), "http://a/z.png");
    EXPECT_EQ(made->socId(), "77");

    // A null value still gives a record, with uid 0 and empty texts, rather than a null pointer.
    const auto empty = UserInfoKobb::getNew(QJsonValue::Null);
    EXPECT_EQ(empty->uid(), 0);
    EXPECT_EQ(empty->name(), "");
    EXPECT_EQ(empty->photo(), "");
}

TEST_F(PlayerRecords, OwnRecordStartsAsAnUnnumberedGuest)
{
    // With uid 0 the guest word gets no digits and there is no picture yet.
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    EXPECT_EQ(own.uid(), 0);
    EXPECT_EQ(own.name(), SLocals::getInstance().text("guest"));
    EXPECT_EQ(own.photo(), "");
    EXPECT_EQ(own.tableId(), 0);
    EXPECT_EQ(own.acRanks().count(), 0);
}

TEST_F(PlayerRecords, VipTurnsOnOnlyForAnEndAtLeastASecondAhead)
{
    struct Case {
        qint64 aheadMs;
        bool vip;
        int repeat;
    };
    // The repeat count is the number of whole seconds ahead: 3999 ms gives 3, and 999 ms gives
    // none, so the timer does not start.
    const Case cases[] = {{1500, true, 1}, {1000, true, 1}, {3999, true, 3}, {999, false, 0}, {500, false, 0},
        {-5000, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aheadMs);
        UserInfoKobb record(5);
        record.setDateVIPOver(in(c.aheadMs));
        EXPECT_EQ(record.vip(), c.vip);
        EXPECT_EQ(record.timerVIP().running(), c.vip);
        if (c.vip) {
            EXPECT_EQ(record.timerVIP().repeatCount(), c.repeat);
        }
        record.setMultiplierUntil(in(c.aheadMs));
        EXPECT_EQ(record.multiplier(), c.vip);
        EXPECT_EQ(record.timerMultiplier().running(), c.vip);
    }
}

TEST_F(PlayerRecords, VipCountsDownEachSecondThenEnds)
{
    UserInfoKobb record(5);
    const double madeAt = double(client.clock().wallMs());
    client.advance(10s);
    // The 3200 ms hold three whole seconds, so three ticks leave 2000, 1000 and 0 ms. The odd 200
    // ms are dropped and VIP ends that much before the given moment.
    record.setDateVIPOver(in(3200));
    // Nothing counted yet: the record still holds the moment it was made.
    EXPECT_EQ(record.timeVIP(), madeAt);
    std::vector<double> left;
    QObject::connect(&record, &UserInfoKobb::timeVIPChanged, [&] { left.push_back(record.timeVIP()); });
    client.advance(2s);
    EXPECT_TRUE(record.vip());
    client.advance(1s);
    EXPECT_EQ(left, (std::vector<double>{2000, 1000, 0}));
    EXPECT_FALSE(record.vip());
    EXPECT_FALSE(record.timerVIP().running());
}

TEST_F(PlayerRecords, OneAndAHalfSecondsOfVipEndAfterOneTick)
{
    UserInfoKobb record(5);
    record.setDateVIPOver(in(1500));
    record.setMultiplierUntil(in(1500));
    // One whole second fits into 1500 ms, so the single tick at 1000 ms ends both states; 1 ms
    // earlier they still hold.
    client.advance(999ms);
    EXPECT_TRUE(record.vip());
    EXPECT_TRUE(record.multiplier());
    client.advance(1ms);
    EXPECT_EQ(record.timeVIP(), 0);
    EXPECT_FALSE(record.vip());
    EXPECT_FALSE(record.multiplier());
}

TEST_F(PlayerRecords, ANewEndRestartsTheCountdown)
{
    UserInfoKobb record(5);
    record.setDateVIPOver(in(5000));
    client.advance(2s);
    EXPECT_EQ(record.timeVIP(), 3000);
    // The ticks already counted are discarded: 2500 ms from now gives two fresh ticks, and the
    // first of them leaves 1000 ms.
    record.setDateVIPOver(in(2500));
    EXPECT_EQ(record.timerVIP().currentCount(), 0);
    EXPECT_EQ(record.timerVIP().repeatCount(), 2);
    client.advance(1s);
    EXPECT_EQ(record.timeVIP(), 1000);
}

TEST_F(PlayerRecords, APastEndKeepsTheTimeLeftButNoneClearsIt)
{
    UserInfoKobb record(5);
    record.setDateVIPOver(in(5000));
    client.advance(1s);
    // An end that has passed stops the timer but leaves the 4000 ms from the last tick in place.
    record.setDateVIPOver(in(-1));
    EXPECT_FALSE(record.vip());
    EXPECT_FALSE(record.timerVIP().running());
    EXPECT_EQ(record.timeVIP(), 4000);

    // An invalid date and the epoch itself both mean that there is no end. Unlike a past end, they
    // also set the time left to 0.
    for (const QDateTime& none : {QDateTime(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)}) {
        record.setDateVIPOver(in(5000));
        record.setMultiplierUntil(in(5000));
        record.setDateVIPOver(none);
        record.setMultiplierUntil(none);
        EXPECT_FALSE(record.vip());
        EXPECT_FALSE(record.multiplier());
        EXPECT_FALSE(record.timerVIP().running());
        EXPECT_FALSE(record.timerMultiplier().running());
        EXPECT_EQ(record.timeVIP(), 0);
    }
}

TEST_F(PlayerRecords, AnEndBeyond32BitsOfSecondsStillCountsDown)
{
    UserInfoKobb record(5);
    // A hundred years are 3,153,600,000 seconds, more than a signed 32-bit count can hold;
    // wrapped, they would be negative and the timer would not run. The LL suffix makes the whole
    // product 64 bits wide, which the milliseconds need.
    record.setDateVIPOver(in(100LL * 365 * 24 * 3600 * 1000));
    EXPECT_GT(record.timerVIP().repeatCount(), 0);
    client.advance(1s);
    EXPECT_TRUE(record.vip());
    EXPECT_GT(record.timeVIP(), 0);
}

TEST_F(PlayerRecords, RanksWrapServerNumbersAt32Bits)
{
    struct Case {
        QJsonValue money;
        int expected;
    };
    // Numbers lose their fraction towards zero and then wrap: 4294967301 is 2^32 + 5 and gives 5,
    // while 2147483648 becomes the lowest int. That int is written as a subtraction because its
    // positive half does not fit an int literal. Numeric text is parsed, and other text or a
    // missing value gives 0.
    const Case cases[] = {{4294967301.0, 5}, {2147483648.0, -2147483647 - 1}, {-1.9, -1}, {12.7, 12},
        {"12", 12}, {"lots", 0}, {QJsonValue::Undefined, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(payload::toText(c.money).toStdString());
        QJsonObject row{{"id", 3}, {"place", 1}};
        // For the undefined case the key is left out, so the row has no money entry at all.
        if (!c.money.isUndefined())
            row.insert("money", c.money);
        const Rank rank(row);
        EXPECT_EQ(rank.money(), c.expected);
        EXPECT_EQ(rank.id(), 3);
    }
}

} // namespace
