/*
 * Speaks to a running server process from outside, over its game socket and over HTTPS, and checks
 * framing, login, refusals, pings and the files it keeps. The fixture gives every test a server
 * object of its own, and logins within one test share that server's players, which is what the
 * checks for the same or another player rely on. Replies are matched by request id, because the
 * server also sends messages nobody asked for. The last two tests start the program themselves, to
 * control its data directory or its options.
 */
#include "DevServer.h"
#include "Wire.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class Protocol : public ::testing::Test {
protected:
    DevServer server;

    void SetUp() override { ASSERT_TRUE(server.started()) << server.log().toStdString(); }

    /// Logs in on a fresh socket and gives the reply.
    QJsonObject login(const QByteArray& request)
    {
        // The request must carry id 1, as that is the reply waited for. Without a reply the result
        // is an empty object, from which errorCode and userId both read 0.
        GameLine line(server.port());
        line.send(request);
        return line.replyTo(1).value_or(QJsonObject{});
    }

    static int errorCode(const QJsonObject& reply) { return reply["error"]["code"].toInt(); }
    static double userId(const QJsonObject& reply) { return reply["result"]["userId"].toDouble(); }
};

// Two requests follow each other with nothing between them and arrive a byte at a time. The log's
// text holds braces, brackets and an escaped quote inside a string, so counting braces without
// regard to strings would cut the request in the wrong place.
TEST_F(Protocol, RequestsCutIntoSingleBytesAreAnswered)
{
    GameLine line(server.port());
    const QByteArray log = R"({"params":[3,"todayAt 10:00","}{\"]["],"method":"log","id":2})";
    line.send(authRequest(1, {"MDdevice-a"}) + log, 1);

    // Takes the very first frame and does not search by id, which also checks that the login's
    // reply comes before any news.
    const QJsonObject welcome = line.next().value_or(QJsonObject{});
    EXPECT_EQ(welcome["id"].toInt(), 1);
    EXPECT_GT(userId(welcome), 0);
    EXPECT_FALSE(welcome["result"]["authToken"].toString().isEmpty());
    // The lobby's news follow the login; the log's answer comes after them.
    const auto logged = line.replyTo(2);
    ASSERT_TRUE(logged);
    EXPECT_EQ(*logged, (QJsonObject{{"id", 2}, {"result", true}}));
}

TEST_F(Protocol, LoginFindsThePlayerOfADeviceOrAToken)
{
    const QJsonObject first = login(authRequest(1, {"MDdevice-a"}));
    const double id = userId(first);
    const QString token = first["result"]["authToken"].toString();
    ASSERT_GT(id, 0);

    EXPECT_EQ(userId(login(authRequest(1, {"MDdevice-a"}))), id) << "the same device";
    EXPECT_EQ(userId(login(R"({"method":"auth","params":[")" + token.toUtf8() + R"("],"id":1})")), id)
        << "its token";
    EXPECT_NE(userId(login(authRequest(1, {"MDdevice-b"}))), id) << "another device";
    // With no device id there is nothing to find a player by, so two such logins must give two
    // different players.
    const double anonymous = userId(login(authRequest(1, {})));
    EXPECT_GT(anonymous, 0);
    EXPECT_NE(userId(login(authRequest(1, {}))), anonymous) << "no device: a new guest each time";
}

TEST_F(Protocol, LoginRefusals)
{
    struct Case {
        const char* what;
        QByteArray request;
        int code;
    };
    const Case cases[] = {
        {"another protocol version", authRequest(1, {"MDdevice-a"}, "2015.01.01"), 305},
        {"no protocol version", R"({"method":"auth","params":["AND","0.0.71"],"id":1})", 305},
        {"a token never given", R"({"method":"auth","params":["0123456789abcdef"],"id":1})", 302},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorCode(login(c.request)), c.code) << c.what;
}

// The social id decides the player and its key must match: a wrong key is refused with 300 even
// when a known device is named beside it. The device alone leads to a separate guest.
TEST_F(Protocol, ASocialIdKeepsTheKeyItFirstCameWith)
{
    const double id = userId(login(authRequest(1, {"FB1001", "key-1", "MDdevice-a"})));
    ASSERT_GT(id, 0);
    EXPECT_EQ(userId(login(authRequest(1, {"FB1001", "key-1"}))), id);
    EXPECT_EQ(errorCode(login(authRequest(1, {"FB1001", "key-2", "MDdevice-a"}))), 300);
    EXPECT_NE(userId(login(authRequest(1, {"MDdevice-a"}))), id)
        << "the guest of the device is another player";
}

TEST_F(Protocol, BytesThatAreNotJsonObjectsCloseTheSocket)
{
    // The two inputs fail at different points: "hello" never begins an object, while the second
    // has matching braces and fails only when it is parsed.
    for (const QByteArray& bytes : {QByteArray("hello"), QByteArray(R"({"method":})")}) {
        GameLine line(server.port());
        line.send(bytes);
        EXPECT_TRUE(line.closedByServer()) << bytes.constData();
    }
}

TEST_F(Protocol, EverySocketIsPingedWithinFiveSeconds)
{
    GameLine line(server.port());
    // No login is sent, so the ping must also reach sockets without a player. Waiting 7 s leaves
    // some room beyond the five.
    const QJsonObject frame = line.next(7000).value_or(QJsonObject{});
    EXPECT_EQ(frame["method"].toString(), "ping");
}

// The first post has no token and gets one in its reply, and later posts name the player by
// carrying that token in the address. Each post is a request of its own, so the token is all that
// links them.
TEST_F(Protocol, PollingAnswersByTheTokenInTheAddress)
{
    const QSslCertificate trusted = server.certificate();
    const quint16 port = server.httpsPort();
    const RawResponse welcome = post(port, "/domino/fb/?d=1", authRequest(1, {"MDdevice-p"}), trusted);
    ASSERT_EQ(welcome.status, 200);
    ASSERT_TRUE(welcome.body.endsWith('\x03'));
    const QList<QJsonObject> replies = frames(welcome.body);
    // The reply first; the lobby's news follow it.
    ASSERT_FALSE(replies.isEmpty());
    const QJsonObject reply = replies[0];
    const QByteArray token = reply["result"]["authToken"].toString().toUtf8();
    ASSERT_FALSE(token.isEmpty());

    const RawResponse logged
        = post(port, "/domino/fb/?d=2&token=" + token, R"({"method":"log","params":[],"id":2})", trusted);
    EXPECT_TRUE(frames(logged.body).contains(QJsonObject({{"id", 2}, {"result", true}})));

    // An unknown token is answered with an error frame in the body, whereas the malformed requests
    // below are refused by HTTP status.
    const RawResponse stranger = post(port, "/domino/fb/?d=3&token=0123456789abcdef", {}, trusted);
    const QList<QJsonObject> refusals = frames(stranger.body);
    ASSERT_EQ(refusals.size(), 1);
    const QJsonObject refusal = refusals[0];
    EXPECT_EQ(refusal["error"]["message"].toString(), "IncorrectAuthToken");

    EXPECT_EQ(post(port, "/domino/fb/?d=4", "not json", trusted).status, 400);
    EXPECT_EQ(post(port, "/elsewhere/", {}, trusted).status, 404);
    EXPECT_EQ(exchange(port, "GET /domino/fb/ HTTP/1.1\r\nConnection: close\r\n\r\n", &trusted).status, 405);
}

TEST(DevServerStart, KeepsItsCertificateAndKeyForTheNextStart)
{
    QTemporaryDir data;
    QByteArray first;
    {
        // The inner block ends the first server before the second starts on the same directory,
        // which outlives both. An equal certificate then shows that it was read back and not made
        // anew.
        DevServer server({}, data.path());
        ASSERT_TRUE(server.started()) << server.log().toStdString();
        first = server.certificate().toPem();
        ASSERT_FALSE(first.isEmpty());
        // The word struct is needed because the function stat has the same name. The mask 0777
        // drops the file type bits, leaving the permissions, which must let only the owner read
        // and write.
        struct stat key { };
        ASSERT_EQ(stat(QFile::encodeName(data.filePath("key.pem")).constData(), &key), 0);
        EXPECT_EQ(key.st_mode & 0777, 0600u);
    }
    DevServer again({}, data.path());
    ASSERT_TRUE(again.started()) << again.log().toStdString();
    EXPECT_EQ(again.certificate().toPem(), first);
}

TEST(DevServerStart, AWrongOptionEndsTheStartWithOneLine)
{
    QProcess process;
    // 70000 lies above 65535, the highest port number.
    process.start(QStringLiteral(TESSELO_DEVSERVER_PROGRAM), {"--port", "70000"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(process.readAllStandardError().trimmed().count('\n'), 0);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

} // namespace
