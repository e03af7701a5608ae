/*
 * Drives the link through a test client's socket to check how calls are numbered and how received
 * bytes are cut into frames.
 */
#include "core/link/SSocketHTTP.h"
#include "support/TestClient.h"

#include <QJsonDocument>

namespace {

class Link : public ::testing::Test {
protected:
    TestClient client;
    SSocketHTTP& link = SSocketHTTP::getInstance();

    void connectSocket()
    {
        link.connectAndAuth({}, "127.0.0.1", 8100);
        client.acceptLogin(7);
    }
};

TEST_F(Link, FirstCallsCountFromOne)
{
    link.connectAndAuth({}, "127.0.0.1", 8100);
    link.call("getUserInfo", {1});
    const auto calls = client.sent();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "auth");
    EXPECT_EQ(calls[0].id, 1);
    EXPECT_EQ(calls[1].id, 2);
}

TEST_F(Link, FramesSplitAndJoinedAcrossChunks)
{
    connectSocket();
    QStringList seen;
    link.addEventListener(
        "hello", nullptr, [&](const SocketEvent& e) { seen << payload::toText(e.param(0)); });
    // Byte 3 ends a frame. The second one in a row closes an empty frame, which must raise no
    // event, and the piece ending in "hel" has to be held until "lo" arrives.
    client.socket().receive(R"({"method":"hello","params":["a"]})"
                            "\x03\x03"
                            R"({"method":"hel)");
    client.socket().receive(R"(lo","params":["b"]})"
                            "\x03");
    EXPECT_EQ(seen, (QStringList{"a", "b"}));
}

} // namespace
