/*
 * Feeds raw chunks to the link's socket and checks the messages, the closing and the log lines
 * that result. Byte 3 ends a frame, and a frame may be cut at any point. The table covers ordinary
 * cuts; the separate tests cover broken, oversized and very numerous frames, and a half frame left
 * over from an earlier connection. Each test logs in before it sends frames.
 */
#include "core/link/LinkFixture.h"

#include <QElapsedTimer>

namespace {

using Framing = LinkTest;

// Chunks as the socket hands them over, and the messages they must yield.
struct Chunks {
    const char* name;
    std::vector<QByteArray> chunks;
    QStringList names;
};

class FrameCases : public LinkTest, public ::testing::WithParamInterface<Chunks> { };

TEST_P(FrameCases, YieldEachFrameOnceInOrder)
{
    login();
    QStringList seen;
    for (const char* name : {"a", "b"}) {
        link().addEventListener(QString::fromLatin1(name), nullptr,
            [&seen](const SocketEvent& e) { seen << e.type + payload::toText(e.param(0)); });
    }
    for (const QByteArray& chunk : GetParam().chunks)
        client.socket().receive(chunk);
    EXPECT_EQ(seen, GetParam().names);
}

// The byte 3 stands in an ordinary literal beside each raw one, because a raw string would keep
// the escape as four characters. The lambda at the end turns each case's name into part of the
// test's name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Link, FrameCases,
    ::testing::Values(Chunks{"SplitOverTwoChunks",
                          {R"({"method":"a","par)",
                              R"(ams":[1]})"
                              "\x03"},
                          {"a1"}},
        Chunks{"TwoInOneChunk",
            {R"({"method":"a","params":[1]})"
             "\x03"
             R"({"method":"b","params":[2]})"
             "\x03"},
            {"a1", "b2"}},
        Chunks{"EmptyFramesYieldNothing",
            {"\x03\x03",
                R"({"method":"a","params":[1]})"
                "\x03\x03\x03"},
            {"a1"}},
        Chunks{"ChunkEndingInsideAFrameWaits",
            {R"({"method":"a","params":[1]})"
             "\x03"
             R"({"method":"b")"},
            {"a1"}},
        Chunks{"FrameEndAloneCompletesTheHeldFrame", {R"({"method":"b","params":[2]})", "\x03"}, {"b2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Framing, BadFrameClosesWithoutReadingTheRest)
{
    login();
    auto later = listen(QStringLiteral("a"));
    auto closeEvents = listen(QStringLiteral("close"));
    // The second frame is valid and comes in the same chunk, so it would be delivered if reading
    // went on after the error.
    client.socket().receive("{oops\x03"
                            R"({"method":"a"})"
                            "\x03");

    EXPECT_TRUE(later->empty());
    EXPECT_FALSE(client.socket().isOpen());
    EXPECT_FALSE(link().connectedAndAuth());
    EXPECT_EQ(link().closeReason(), QStringLiteral("JSON"));
    // The client closed a live socket: no close event follows.
    EXPECT_TRUE(closeEvents->empty());
    EXPECT_EQ(link().closes(), 0);
    EXPECT_TRUE(logLines().contains(QStringLiteral("SSocketHTTP.parseString, Error JSON: {oops")));
}

TEST_F(Framing, FrameOverTheLimitClosesWithoutEchoingIt)
{
    login();
    constexpr qsizetype limit = 16 * 1024 * 1024;
    const QByteArray start = R"({"method":"a","params":[")";
    const QByteArray megabyte(1024 * 1024, 'x');
    client.socket().receive(start);
    for (int i = 0; i < 15; ++i)
        client.socket().receive(megabyte);
    // Fills the unfinished frame to exactly 16 MiB, counting the opening JSON text. The next
    // single byte is the first one over the limit.
    client.socket().receive(QByteArray(limit - 15 * megabyte.size() - start.size(), 'x'));
    ASSERT_TRUE(client.socket().isOpen()) << "16 MiB is still allowed";
    client.socket().receive("x");

    EXPECT_FALSE(client.socket().isOpen());
    EXPECT_EQ(link().closeReason(), QStringLiteral("JSON"));
    const QStringList lines = logLines();
    ASSERT_FALSE(lines.isEmpty());
    // The log may name the error but must not carry the megabytes that caused it.
    for (const QString& line : lines)
        EXPECT_LT(line.size(), 200);
}

// Reading must stay linear in the bytes, however they are cut: a quadratic reader
// takes hours on either of these.
TEST_F(Framing, ReadingIsLinearInTheBytesReceived)
{
    login();
    qsizetype bigLength = 0;
    int small = 0;
    link().addEventListener(QStringLiteral("big"), nullptr,
        [&](const SocketEvent& e) { bigLength = e.param(0).toString().size(); });
    link().addEventListener(QStringLiteral("small"), nullptr, [&](const SocketEvent&) { ++small; });

    constexpr qsizetype payloadBytes = 4 * 1024 * 1024;
    const QByteArray big
        = R"({"method":"big","params":[")" + QByteArray(payloadBytes, 'x') + R"("]})" + '\x03';
    QElapsedTimer took;
    took.start();
    // One byte at a time: searching the whole buffer again for each byte would visit about 4 Mi *
    // 4 Mi / 2, or 8.8 million million, bytes.
    for (const char byte : big)
        client.socket().receive(QByteArray(1, byte));
    EXPECT_EQ(bigLength, payloadBytes);

    constexpr int frameCount = 200000;
    const QByteArray one = R"({"method":"small"})" + QByteArray(1, '\x03');
    // The opposite cut: 200000 frames of 19 bytes in one chunk. Moving the remainder forward after
    // each frame would copy about 1.9 MB on average, 200000 times.
    client.socket().receive(one.repeated(frameCount));
    EXPECT_EQ(small, frameCount);
    // The time is only recorded, not checked, so that a slow machine cannot fail the test.
    RecordProperty("milliseconds", int(took.elapsed()));
}

TEST_F(Framing, ConnectingAgainForgetsAHalfFrame)
{
    login();
    auto seen = listen(QStringLiteral("a"));
    // Were this piece kept, the next frame would be glued to it and the result would not parse.
    client.socket().receive(R"({"method":"a","params":["old)");
    login();
    client.socket().receive(R"({"method":"a","params":["new"]})"
                            "\x03");
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->front().params, QJsonArray{"new"});
}

} // namespace
