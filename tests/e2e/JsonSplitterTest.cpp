/*
 * Feeds byte streams to JsonSplitter, which cuts them into the JSON objects they hold, however the
 * bytes are divided between calls. One sample stream is cut in every chunk size and at every
 * single point and must give the same objects. Other tests check that bad input is refused for
 * good and that the work grows in step with the input.
 */
#include "transport/JsonSplitter.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using devserver::JsonSplitter;

namespace {

// Braces and brackets inside strings, escaped quotes, a string ending in a backslash,
// nesting, text outside ASCII, and white space between the objects.
const QByteArray first = R"({"method":"log","params":[3,"}{ [\"x\" ]","a\\"],"id":1})";
// In UTF-8 the accented letter takes two bytes, so some cuts fall inside a character.
const QByteArray second = R"({"a":{"b":[{"c":"]]"}]},"é":"\u0003"})";
const QByteArray third = R"({})";
// The first two objects touch with nothing between them; the third follows white space.
const QByteArray stream = first + second + " \r\n" + third;

std::vector<QByteArray> splitInChunks(const QByteArray& bytes, qsizetype chunk)
{
    JsonSplitter splitter;
    std::vector<QByteArray> out;
    for (qsizetype at = 0; at < bytes.size(); at += chunk)
        EXPECT_TRUE(splitter.feed(bytes.mid(at, chunk), out));
    // Nothing may be left waiting once the last object has closed.
    EXPECT_EQ(splitter.pending(), 0);
    return out;
}

TEST(JsonSplitter, FindsEachObjectWhereverTheStreamIsCut)
{
    const std::vector<QByteArray> expected{first, second, third};
    for (qsizetype chunk = 1; chunk <= stream.size(); ++chunk)
        EXPECT_EQ(splitInChunks(stream, chunk), expected) << "chunks of " << chunk << " bytes";
    // The cuts at 0 and at the full size make one of the two feeds empty, which must be accepted.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        JsonSplitter splitter;
        std::vector<QByteArray> out;
        ASSERT_TRUE(splitter.feed(stream.left(cut), out));
        ASSERT_TRUE(splitter.feed(stream.mid(cut), out));
        EXPECT_EQ(out, expected) << "cut at " << cut;
    }
}

TEST(JsonSplitter, RefusesWhatIsNotAStreamOfObjects)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype limit;
    };
    // The last object is 18 bytes long against a limit of 16, so it is well formed and refused for
    // its size alone.
    const Case cases[] = {
        {"an array", "[1,2]", 1024},
        {"a bare word", "hello", 1024},
        {"a string", R"("{")", 1024},
        {"bytes after an object", R"({"a":1}x)", 1024},
        {"an object over the limit", R"({"a":"0123456789"})", 16},
    };
    for (const Case& c : cases) {
        JsonSplitter splitter(c.limit);
        std::vector<QByteArray> out;
        bool sound = true;
        // Once a feed is refused, the && stops further calls, so the check after the loop meets
        // the splitter as the refusal left it.
        for (char byte : c.bytes)
            sound = sound && splitter.feed(QByteArrayView(&byte, 1), out);
        EXPECT_FALSE(sound) << c.what;
        EXPECT_FALSE(splitter.feed("{}", out)) << c.what << ": the splitter stays refused";
    }
}

TEST(JsonSplitter, TakesTimeLinearInTheStreamEvenByteByByte)
{
    // Scanning the pending bytes again on every chunk would take minutes here.
    const qsizetype size = 512 * 1024;
    QByteArray big = R"({"params":[")" + QByteArray(size, 'x') + R"("]})";
    // The object is a little longer than size, so the limit is set well above it to keep the
    // refusal of large objects out of this test.
    JsonSplitter splitter(2 * size);
    std::vector<QByteArray> out;
    QElapsedTimer timer;
    timer.start();
    for (char byte : big)
        ASSERT_TRUE(splitter.feed(QByteArrayView(&byte, 1), out));
    EXPECT_LT(timer.elapsed(), 5000);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], big);
}

} // namespace
