/*
 * Checks how a count runs from one number to the next, by setting text on a NumberCount and
 * stepping the client's manual clock to instants just before and at the expected end. The fixture
 * records each text announced by shownChanged, so a test can judge the whole sequence as well as
 * the value at rest. The last test goes through LabelDelayNumber in QML instead and reads the item
 * it shows.
 */
#include "SkinsFixture.h"

#include "skins/effects/NumberCount.h"

namespace {

class NumberCountTest : public SkinsTest {
protected:
    NumberCount count;
    QStringList shown;

    NumberCountTest()
    {
        // Connected before a test sets a text, so the first 0 is recorded too.
        QObject::connect(&count, &NumberCount::shownChanged, [this] { shown.append(count.shown()); });
    }
};

TEST_F(NumberCountTest, CountsUpInTwoSecondsAndDownInOne)
{
    count.setText("1500");
    EXPECT_EQ(shown.value(0), "0") << "a new label shows 0 at once";
    EXPECT_EQ(count.blur(), NumberCount::startBlur);
    EXPECT_TRUE(count.counting());
    client.advance(1999ms);
    EXPECT_LT(count.num(), 1500);
    client.advance(1ms);
    EXPECT_EQ(count.shown(), "1500");
    EXPECT_EQ(count.blur(), 0);
    EXPECT_FALSE(count.counting());

    count.setText("1000");
    // Counting down takes half as long as counting up: from 1500 the value is still above 1000
    // after 999 ms and lands 1 ms later.
    client.advance(999ms);
    EXPECT_GT(count.num(), 1000);
    client.advance(1ms);
    EXPECT_EQ(count.shown(), "1000");
    EXPECT_EQ(count.finalNum(), 1000);

    shown.clear();
    count.setText("1000");
    count.setText("a lot");
    EXPECT_FALSE(count.counting());
    client.advance(2s);
    EXPECT_TRUE(shown.isEmpty()) << "an equal value or no number changes nothing";
}

TEST_F(NumberCountTest, ShowsOnlyWholeNumbersOnTheWay)
{
    count.setText("7");
    client.advance(2s);
    ASSERT_EQ(shown.last(), "7");
    // Starts below 0 so that the opening 0 passes; the strict comparison also rules out a text
    // announced twice.
    int previous = -1;
    for (const QString& text : shown) {
        bool whole = false;
        const int value = text.toInt(&whole);
        EXPECT_TRUE(whole) << text.toStdString();
        EXPECT_GT(value, previous);
        previous = value;
    }
}

TEST_F(NumberCountTest, ANewValueDuringACountStartsFromWhereItStands)
{
    count.setText("1000");
    client.advance(1s);
    const double reached = count.num();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1000);
    count.setText("0");
    EXPECT_EQ(count.blur(), NumberCount::startBlur);
    client.advance(16ms);
    EXPECT_LT(count.num(), reached);
    EXPECT_GT(count.num(), 0);
    // 16 ms + 984 ms is the full second of a downward count, timed from the new value.
    client.advance(984ms);
    EXPECT_EQ(count.shown(), "0");
    EXPECT_FALSE(count.counting());
}

TEST_F(NumberCountTest, ADelayedLabelHoldsValuesBackUntilReleased)
{
    auto label = make("LabelDelayNumber { text: '50' }");
    ASSERT_TRUE(label);
    client.advance(2s);
    QQuickItem* shownLabel = label->findChild<QQuickItem*>();
    ASSERT_TRUE(shownLabel);
    const auto showing = [&] { return shownLabel->property("text").toString(); };
    EXPECT_EQ(showing(), "50");

    label->setProperty("delay", true);
    label->setProperty("text", "100");
    // Both values arrive while held; after release the label ends on 90, the later one.
    label->setProperty("text", "90");
    client.advance(3s);
    EXPECT_EQ(showing(), "50") << "held back";

    label->setProperty("delay", false);
    EXPECT_TRUE(shownLabel->property("layer").value<QObject*>()->property("enabled").toBool())
        << "blurred while it counts";
    client.advance(2s);
    EXPECT_EQ(showing(), "90");
    EXPECT_FALSE(shownLabel->property("layer").value<QObject*>()->property("enabled").toBool());
    EXPECT_EQ(label->property("finalNum").toDouble(), 90);
}

} // namespace
