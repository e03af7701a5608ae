/*
 * Exercises the link when it runs over HTTPS polling instead of a socket. Calls and polls become
 * requests that wait in a fake transport until a test answers or fails them, while the client's
 * clock is moved by hand to the millisecond. Events from a response are queued, so tests let the
 * clock settle or advance before they look at them. The error tests tell apart failures that lead
 * to a new login and failures that do not.
 */
#include "core/link/LinkFixture.h"

namespace {

using Https = HttpsLinkTest;

const QString address = QStringLiteral("https://127.0.0.1:8443/domino/fb/");

TEST_F(Https, RequestsPostToTheAddressWithTimeTokenAndNoCache)
{
    link().connectAndAuth();
    EXPECT_TRUE(link().isHTTP());
    ASSERT_EQ(requests().size(), 1u);
    const FakeHttp::Request& auth = requests().front();
    EXPECT_TRUE(auth.post);
    EXPECT_EQ(auth.url.toString(), address + "?d=" + QString::number(client.clock().wallMs()));
    EXPECT_EQ(auth.headers, (Http::Headers{{"pragma", "no-cache"}}));
    EXPECT_EQ(body(0).method, QStringLiteral("auth"));

    // Answering takes the request off the waiting list, which is why the poll below is again the
    // only one.
    answer({{{"id", body(0).id}, {"result", QJsonObject{{"userId", 7}, {"authToken", "tok-9"}}}}});
    client.advance(500ms); // the poll that follows a non-empty response
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests().front().url.toString(),
        address + "?d=" + QString::number(client.clock().wallMs()) + "&token=tok-9");
    EXPECT_TRUE(requests().front().body.isEmpty());
}

TEST_F(Https, OnlyTheLoginLeavesWithoutAToken)
{
    link().connectAndAuth();
    link().call(QStringLiteral("getUserInfo"), {5});
    link().pingHTTP();
    client.advance(10s);
    // Only the login is waiting: without a token the call, the explicit ping and ten seconds of
    // polling send nothing.
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(link().calls().size(), 2u) << "the unsent call is still on record";
}

TEST_F(Https, PollsEveryThreeSecondsFromTheLastCallOrPoll)
{
    login();
    // Checks both sides of the deadline: nothing one millisecond early, and one request with an
    // empty body on time.
    const auto pollAt = [&](Clock::Ms wait) {
        client.advance(wait - 1ms);
        EXPECT_TRUE(requests().empty());
        client.advance(1ms);
        ASSERT_EQ(requests().size(), 1u);
        EXPECT_TRUE(requests().front().body.isEmpty());
        client.http().respondOk({}); // nothing to say: no early poll
    };
    // The login's answer was not empty, so the first poll comes after half a second instead of
    // three.
    pollAt(500ms);
    pollAt(3s);
    client.advance(2s);
    link().call(QStringLiteral("getUserInfo"), {5});
    client.http().respondOk({});
    // The call two seconds in restarts the wait, so this poll comes five seconds after the
    // previous one, not three.
    pollAt(3s);

    // A poll that brings news is followed by another one half a second later.
    client.advance(3s);
    answer({message("chat")});
    pollAt(500ms);
}

TEST_F(Https, EventsOfOneResponseArriveOnALaterTurnInOrder)
{
    login();
    QStringList seen;
    for (const char* name : {"a", "b", "c"})
        link().addEventListener(
            QString::fromLatin1(name), nullptr, [&](const SocketEvent& e) { seen << e.type; });
    link().pingHTTP();
    answer({message("a"), message("b"), message("c")});
    EXPECT_TRUE(seen.isEmpty()) << "nothing is delivered while the response is read";
    client.clock().settle();
    EXPECT_EQ(seen, (QStringList{"a", "b", "c"}));
}

TEST_F(Https, OpponentMovesArePacedAndHoldBackWhatFollows)
{
    login();
    QStringList seen;
    for (const char* name : {"opponentThrow", "chat"})
        link().addEventListener(
            QString::fromLatin1(name), nullptr, [&](const SocketEvent& e) { seen << e.type; });
    link().pingHTTP();
    answer({message("opponentThrow"), message("chat")});
    // The chat needs no pause of its own but must not overtake the move, so at 1499 ms neither has
    // arrived; by 2500 ms both have, in order.
    client.advance(1499ms);
    EXPECT_TRUE(seen.isEmpty());
    client.advance(1001ms);
    EXPECT_EQ(seen, (QStringList{"opponentThrow", "chat"}));
}

TEST_F(Https, SecurityErrorClosesAndComesBackAtMostOnceASecond)
{
    login();
    auto closeEvents = listen(QStringLiteral("close"));
    link().pingHTTP();
    fail(HttpReply::Status::SecurityError);
    EXPECT_EQ(link().closeReason(), QStringLiteral("onSecurityErrorHTTP"));
    EXPECT_FALSE(link().connectedAndAuth());
    client.clock().settle();
    // The first new login goes out at once, next to the error's log line, and carries the token
    // already held.
    EXPECT_EQ(methods(), (QStringList{"log", "auth"}));
    EXPECT_EQ(body(1).params, QJsonArray{"token-1"});

    // Index 1 is the new login, as the log request still waits at 0. This second failure is what
    // brings in the one-second pause.
    fail(HttpReply::Status::SecurityError, 1);
    client.advance(999ms);
    EXPECT_EQ(methods(), (QStringList{"log", "log"})) << "a lasting error must not knock in a tight loop";
    client.advance(1ms);
    EXPECT_EQ(methods(), (QStringList{"log", "log", "auth"}));
    EXPECT_TRUE(closeEvents->empty()) << "polling never raises the close event";
    EXPECT_EQ(link().closes(), 0);
}

TEST_F(Https, IoErrorClosesAndStaysDown)
{
    login();
    // Lets the first poll go out, so that there is a request to fail.
    client.advance(500ms);
    fail(HttpReply::Status::IoError);
    EXPECT_EQ(link().closeReason(), QStringLiteral("onIOErrorHTTP"));
    EXPECT_FALSE(link().connectedAndAuth());
    client.advance(60s);
    // Unlike after a security error, no login follows, even after a minute.
    EXPECT_EQ(methods(), QStringList{"log"});
}

TEST_F(Https, BadPieceDropsTheRestOfTheResponse)
{
    login();
    QStringList seen;
    for (const char* name : {"a", "b"})
        link().addEventListener(
            QString::fromLatin1(name), nullptr, [&](const SocketEvent& e) { seen << e.type; });
    link().pingHTTP();
    // The piece before the bad one is still delivered; the one after it is not, although it is
    // valid.
    client.http().respondOk(frames({message("a")}) + "nope\x03" + frames({message("b")}));
    client.clock().settle();
    EXPECT_EQ(seen, QStringList{"a"});
    EXPECT_EQ(link().closeReason(), QStringLiteral("JSON"));
    client.advance(10s);
    EXPECT_EQ(methods(), (QStringList{"log", "log"})) << "only the error lines go out";
}

class Oversized : public HttpsLinkTest, public ::testing::WithParamInterface<bool> { };

TEST_P(Oversized, ResponseClosesWithoutBeingEchoed)
{
    login();
    link().pingHTTP();
    // Two ways to the same end: the transport itself reports the size, or a body one byte over the
    // limit is handed to the link.
    if (GetParam())
        fail(HttpReply::Status::TooLarge);
    else
        client.http().respondOk(QByteArray(Http::maxBody + 1, 'x'));
    EXPECT_EQ(link().closeReason(), QStringLiteral("JSON"));
    // Without a waiting request the loop below would check nothing.
    ASSERT_FALSE(requests().empty());
    for (std::size_t i = 0; i < requests().size(); ++i)
        EXPECT_LT(requests()[i].body.size(), 400);
}

INSTANTIATE_TEST_SUITE_P(Link, Oversized, ::testing::Bool());

TEST_F(Https, TemporaryTokenReplacesTheHeldOne)
{
    login();
    link().pingHTTP();
    answer({message("setTempAuthToken", {"temp-2"})});
    // The token arrives as an event and so takes effect on a later turn, not while the response is
    // read.
    client.clock().settle();
    EXPECT_EQ(link().token(), QStringLiteral("temp-2"));
    client.advance(3s);
    ASSERT_FALSE(requests().empty());
    EXPECT_TRUE(requests().back().url.toString().endsWith(QStringLiteral("&token=temp-2")));
}

TEST_F(Https, AnswerToAnAbandonedAttemptIsIgnored)
{
    login();
    auto seen = listen(QStringLiteral("getUserInfo"));
    link().call(QStringLiteral("getUserInfo"), {5});
    const SentCall asked = body(0);
    // The old request is still waiting after this, so its answer arrives during the new attempt
    // and must not reach the listener.
    link().reconnect();
    answer({{{"id", asked.id}, {"result", QJsonObject{}}}});
    client.clock().settle();
    EXPECT_TRUE(seen->empty());
}

TEST_F(Https, LogCallsLeaveWithoutIdAndTheirAnswerIsNotRead)
{
    login();
    auto seen = listen(QStringLiteral("chat"));
    link().call(QStringLiteral("trace"), {1, "two"}, true);
    ASSERT_EQ(requests().size(), 1u);
    // The parameters of such a call travel as one string of JSON text, not as an array.
    EXPECT_EQ(QJsonDocument::fromJson(requests().front().body).object(),
        (QJsonObject{{"method", "trace"}, {"params", R"([1,"two"])"}}));
    // The answer holds a message that would raise an event if it were read.
    answer({message("chat")});
    client.advance(1s);
    EXPECT_TRUE(seen->empty());
}

} // namespace
