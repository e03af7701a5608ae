#include "core/link/LinkFixture.h"

#include "core/popups/SPopUps.h"
#include "core/popups/SPopUpsSmall.h"

namespace {

class Recovery : public LinkTest {
protected:
    void fillQueues()
    {
        SPopUps::getInstance().push(std::make_shared<BlankPopUp>());
        SPopUpsSmall::getInstance().push(std::make_shared<BlankPopUp>());
        SPopUpsSmall2::getInstance().push(std::make_shared<BlankPopUp>());
        client.advance(1s);
    }

    static std::vector<int> queueLengths()
    {
        return {SPopUps::getInstance().length(), SPopUpsSmall::getInstance().length(),
            SPopUpsSmall2::getInstance().length()};
    }
};

// "r" reconnects, "d" is data from the server; the modes are those of the reconnects.
struct Attempts {
    const char* name;
    const char* steps;
    const char* modes;
};

class Reconnects : public Recovery, public ::testing::WithParamInterface<Attempts> { };

TEST_P(Reconnects, TwiceBySocketThenOnceByHttps)
{
    login();
    QString modes;
    for (const char step : std::string(GetParam().steps)) {
        if (step == 'd') {
            client.socket().receive("\x03");
            continue;
        }
        const auto posts = client.http().pending.size();
        link().reconnect();
        const bool overHttps = client.http().pending.size() > posts;
        EXPECT_EQ(link().isHTTP(), overHttps);
        modes += overHttps ? u'H' : u'S';
    }
    EXPECT_EQ(modes, QString::fromLatin1(GetParam().modes));
}

INSTANTIATE_TEST_SUITE_P(Link, Reconnects,
    ::testing::Values(
        Attempts{"InARow", "rrrr", "SSHS"}, Attempts{"DataRestartsTheCount", "rrdrrr", "SSSSH"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recovery, ClosingAnOpenSocketRaisesNoCloseButEmptiesTheQueues)
{
    login();
    fillQueues();
    auto closeEvents = listen(QStringLiteral("close"));
    link().close();

    EXPECT_TRUE(closeEvents->empty());
    EXPECT_EQ(link().closes(), 0);
    EXPECT_FALSE(link().connectedAndAuth());
    EXPECT_FALSE(client.socket().isOpen());
    EXPECT_EQ(queueLengths(), (std::vector<int>{0, 0, 0}));
    // The warning leaves while the socket is still open.
    const SentCall warning = client.last(QStringLiteral("log"));
    EXPECT_EQ(warning.params.at(0).toInt(), LogLevel::WARN);
    EXPECT_EQ(warning.params.at(2).toString(), QStringLiteral("SSocketHTTP.close, error:"));
}

TEST_F(Recovery, ServerCloseIsCountedRecordedAndEmptiesTheQueues)
{
    login();
    fillQueues();
    int closesSeen = -1;
    link().addEventListener(
        QStringLiteral("close"), nullptr, [&](const SocketEvent&) { closesSeen = link().closes(); });
    client.socket().hangUp();

    EXPECT_EQ(closesSeen, 1) << "the link's own handler runs first";
    EXPECT_FALSE(link().connectedAndAuth());
    EXPECT_EQ(queueLengths(), (std::vector<int>{0, 0, 0}));
    const QJsonObject record = logs().closeLog();
    EXPECT_EQ(record.value("time").toDouble(), double(client.clock().wallMs()));
    EXPECT_EQ(record.value("isHTTP"), QJsonValue(false));
    EXPECT_EQ(record.value("globalState"), QJsonValue("LOBBY"));
    EXPECT_EQ(record.value("closes"), QJsonValue(1));
    EXPECT_TRUE(logs().authLog().isEmpty());
}

TEST_F(Recovery, RefusedConnectionRaisesCloseAndStaysDown)
{
    client.socket().autoAccept = false;
    auto closeEvents = listen(QStringLiteral("close"));
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.socket().refuse();

    EXPECT_EQ(closeEvents->size(), 1u);
    EXPECT_EQ(link().closes(), 1);
    EXPECT_EQ(link().closeReason(), QStringLiteral("onIOError"));
    const int connects = client.socket().connects;
    client.advance(60s);
    EXPECT_EQ(client.socket().connects, connects);
}

TEST_F(Recovery, ClosingAbandonsAConnectUnderWay)
{
    client.socket().autoAccept = false;
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    link().close();
    EXPECT_EQ(link().closes(), 1);
    client.socket().accept();
    EXPECT_TRUE(client.socket().written.empty());
    EXPECT_FALSE(link().connectedAndAuth());
}

TEST_F(Recovery, ConnectingEmptiesOnlyTheModalQueue)
{
    fillQueues();
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    EXPECT_EQ(queueLengths(), (std::vector<int>{0, 1, 1}));
}

TEST_F(Recovery, LastingSecurityErrorRetriesAtMostOnceASecond)
{
    client.socket().autoAccept = false;
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    auto closeEvents = listen(QStringLiteral("close"));

    client.socket().failSecurity();
    EXPECT_EQ(link().closeReason(), QStringLiteral("onSecurityError"));
    client.clock().settle();
    EXPECT_EQ(client.socket().connects, 2) << "the first retry comes at once";

    client.socket().failSecurity();
    client.advance(999ms);
    EXPECT_EQ(client.socket().connects, 2);
    client.advance(1ms);
    EXPECT_EQ(client.socket().connects, 3);
    EXPECT_TRUE(closeEvents->empty()) << "a security error reconnects without closing";
}

} // namespace
