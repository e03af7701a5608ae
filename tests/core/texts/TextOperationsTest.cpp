/*
 * Tests the operations that take a text and give back another one: picking a language out of
 * server JSON, cutting a description at its question marks, choosing plural forms, shortening
 * numbers and filling placeholders. The language and plural tests need the fixture, since their
 * results depend on the chosen language and its texts, while the others call plain functions. Most
 * are tables of inputs and results, in which the odd rows mark the limits that must hold.
 */
#include "core/texts/Placeholders.h"
#include "core/texts/TextsFixture.h"

#include <optional>

namespace {

// Turns the text into a standard string, which a failed check prints legibly, and keeps "no text"
// distinct from an empty text.
std::optional<std::string> readable(const std::optional<QString>& text)
{
    return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
}

TEST_F(Texts, ServerTextInThePlayersLanguage)
{
    const QString both = R"({"en_US":"Hello","ru_RU":"Привет"})";
    // Before a language is chosen every text stays as it came.
    EXPECT_EQ(readable(texts.getFromJSON(R"({"en_US":"Hello"})")), R"({"en_US":"Hello"})");
    EXPECT_EQ(readable(texts.getFromJSON(std::nullopt)), std::nullopt);

    loadList();
    // The search for the chosen id goes over the raw text, not over the JSON keys. In the fourth
    // row "ru_RU" stands only inside a value, so it is looked up as a key, is not there, and the
    // result is no text at all. A null value gives the same.
    const struct {
        const char* chosen;
        QString text;
        std::optional<std::string> expected;
    } cases[] = {
        {"ru_RU", both, "Привет"},
        {"fr_FR", both, "Hello"},
        // Neither the chosen language nor English: the whole text, JSON and all.
        {"fr_FR", R"({"ru_RU":"Привет"})", R"({"ru_RU":"Привет"})"},
        // The chosen id occurs, so English is not looked for.
        {"ru_RU", R"({"en_US":"say ru_RU"})", std::nullopt},
        {"ru_RU", R"({"ru_RU":null})", std::nullopt},
        {"ru_RU", "Plain words", "Plain words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The language's file is never served, as choosing the id is enough for this function.
        texts.setSelectedId(c.chosen);
        EXPECT_EQ(readable(texts.getFromJSON(c.text)), c.expected);
        EXPECT_EQ(readable(texts.getFromJSON(std::nullopt)), std::nullopt);
    }
}

TEST_F(Texts, TextWithALanguageIdThatIsNoJsonIsLoggedAsAnError)
{
    connect();
    loadList();
    texts.setSelectedId("en_US");
    // Choosing a language has already sent calls to the server. They are cleared so that what
    // follows is counted from zero.
    client.clearSent();
    // The id makes the function try the text as JSON. The attempt fails, so the text comes back
    // unchanged and the failure is logged.
    EXPECT_EQ(readable(texts.getFromJSON("for en_US only")), "for en_US only");
    ASSERT_EQ(client.count("log"), 1);
    const SentCall log = client.last("log");
    EXPECT_EQ(log.params.at(0).toInt(), LogLevel::ERROR);
    EXPECT_EQ(log.params.at(2).toString().toStdString(), "SLocals.getFromJSON, Error JSON: for en_US only");

    EXPECT_EQ(readable(texts.getFromJSON("no language here")), "no language here");
    // Still one entry: without a language id the text is not tried as JSON, so ordinary text logs
    // nothing.
    EXPECT_EQ(client.count("log"), 1);
}

TEST(TextParts, QuestionMarksCutADescription)
{
    // A mark in the first place does not cut the front part, so "?B" comes back whole as its own
    // beginning. With more than two marks the middle keeps the inner ones: "A?B?C?D" gives "B?C".
    // The picture is what follows the last mark, or the whole text when nothing follows it, as in
    // "A?".
    const struct {
        const char* text;
        const char* before;
        const char* between;
        const char* after;
        const char* postImage;
    } cases[] = {
        {"", "", "", "", ""},
        {"A", "A", "", "", "A"},
        {"A?B", "A", "", "B", "B"},
        {"?B", "?B", "", "B", "B"},
        {"A?", "A", "", "", "A?"},
        {"A?B?C", "A", "B", "C", "C"},
        {"A?B?C?D", "A", "B?C", "D", "D"},
        {"??C", "??C", "", "C", "C"},
        {"A?B?", "A", "B", "", "A?B?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(SLocals::getStringBeforeFirstQuestion(text).toStdString(), c.before);
        EXPECT_EQ(SLocals::getStringAfterFirstAndBeforeLastQuestion(text).toStdString(), c.between);
        EXPECT_EQ(SLocals::getStringAfterLastQuestion(text).toStdString(), c.after);
        EXPECT_EQ(SLocals::getPostImage(text).toStdString(), c.postImage);
    }
    // A null string behaves like the empty one in the first row.
    EXPECT_EQ(SLocals::getStringBeforeFirstQuestion(QString()), "");
    EXPECT_EQ(SLocals::getPostImage(QString()), "");
}

TEST_F(Texts, PluralWordFollowsTheLastTwoDigits)
{
    // The numbers 11 to 14 take the third form although they end in 1 to 4, and so does 111, whose
    // last two digits are 11, whereas 101 and 121 take the first. A fraction is dropped, so 21.7
    // counts as 21. Negative and infinite counts take the third form, and 1e20 shows that a count
    // may exceed the integer range.
    const struct {
        double count;
        const char* word;
    } cases[] = {
        {0, "chip3"},
        {1, "chip1"},
        {2, "chip2"},
        {4, "chip2"},
        {5, "chip3"},
        {11, "chip3"},
        {12, "chip3"},
        {14, "chip3"},
        {19, "chip3"},
        {20, "chip3"},
        {21, "chip1"},
        {22, "chip2"},
        {25, "chip3"},
        {101, "chip1"},
        {104, "chip2"},
        {105, "chip3"},
        {111, "chip3"},
        {112, "chip3"},
        {121, "chip1"},
        {1000, "chip3"},
        {1111, "chip3"},
        {1e20, "chip3"},
        {-1, "chip3"},
        {21.7, "chip1"},
        {std::numeric_limits<double>::infinity(), "chip3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Compares with the text stored under the expected key, so the test holds whatever the
        // words themselves are.
        EXPECT_EQ(texts.suffix("chip", c.count).toStdString(), text(c.word));
    }
    EXPECT_EQ(texts.suffix("day", 3).toStdString(), "days");
    // The name must be a family such as "chip". An unknown one throws and does not return an empty
    // word.
    EXPECT_THROW(texts.suffix("chips", 3), std::invalid_argument);
    // A key that ends in a digit is no family of its own.
    EXPECT_THROW(texts.suffix("m", 1), std::invalid_argument);
}

TEST(TextParts, LargeNumbersAreWrittenShort)
{
    // Numbers are cut, never rounded: 1234 becomes 1.234 and keeps four characters, "1.23K". For
    // 999999 the four characters are "999.", so the point stays at the end, while 1100 is short
    // enough to remain "1.1K". Without thousands, anything below a million is written in full.
    const struct {
        double number;
        const char* withThousands;
        const char* without;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1K", "1000"},
        {1001, "1.00K", "1001"},
        {1100, "1.1K", "1100"},
        {1234, "1.23K", "1234"},
        {1500, "1.5K", "1500"},
        {15000, "15K", "15000"},
        {100000, "100K", "100000"},
        {999999, "999.K", "999999"},
        {1000000, "1M", "1M"},
        {3600000, "3.6M", "3.6M"},
        {999999999, "999.M", "999.M"},
        {1000000000, "1B", "1B"},
        {1e12, "1000B", "1000B"},
        {12345678901234, "1234B", "1234B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(SLocals::shortNumber(c.number, true).toStdString(), c.withThousands);
        // Leaving out the second argument means no thousands.
        EXPECT_EQ(SLocals::shortNumber(c.number).toStdString(), c.without);
    }
}

} // namespace

TEST(TextParts, EachPlaceholderTakesItsFirstFreeOccurrence)
{
    // The values are a list whose order counts. "_numFriends" is filled before "_num"; the other
    // way round, "_num" would find its first match at the start of the longer token.
    struct Case {
        const char* text;
        PlaceholderValues values;
        const char* filled;
    };
    const Case cases[] = {
        {"_name and _name", {{"_name", "A"}}, "A and _name"},
        // What a value brings in is never read as a placeholder.
        {"_a then _b", {{"_a", "_b"}, {"_b", "x"}}, "_b then x"},
        // A shorter placeholder is not found inside a longer one taken before it.
        {"_numFriends of _num", {{"_numFriends", "3"}, {"_num", "5"}}, "3 of 5"},
        {"nothing to fill", {{"_gameName", "Tesselo"}}, "nothing to fill"},
    };
    // Each value is used once, so the second "_name" stays as it is, and a value whose placeholder
    // does not occur is passed over. In the second row the "_b" that came in as a value is left
    // alone, and the "x" goes to the one from the original text.
    for (const Case& c : cases)
        EXPECT_EQ(fillPlaceholders(QString::fromUtf8(c.text), c.values), QString::fromUtf8(c.filled))
            << c.text;
}
