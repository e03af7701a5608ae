/*
 * Logs a client in over the game socket, then over HTTPS polling once the socket has failed, and
 * checks that an unknown certificate prevents the login. A test first calls start, which builds
 * the application from the ports the server process reports, and then drives the shared
 * SSocketHTTP instance it gets back. Results arrive through the Qt event loop, so the tests wait
 * with qWaitFor or qWait, which keep that loop running.
 */
#include "DevServer.h"

#include "app/DesktopPlatform.h"
#include "app/Tesselo.h"
#include "core/link/SSocketHTTP.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int loginTimeoutMs = 15000;
/// A ping waits up to 5 s in the mailbox and the poll comes every 3 s.
constexpr int pollTimeoutMs = 15000;

/// The real client, windowless and on real time, against the server of the fixture.
class Client : public ::testing::Test {
protected:
    DevServer server;
    QTemporaryDir clientData;
    std::unique_ptr<Tesselo> app;

    void SetUp() override { ASSERT_TRUE(server.started()) << server.log().toStdString(); }

    // Ends the client while the server and its data folder still exist.
    void TearDown() override { app.reset(); }

    SSocketHTTP& start(quint16 socketPort, bool trusting)
    {
        Settings settings;
        settings.port = socketPort;
        settings.httpURL = QStringLiteral("https://127.0.0.1:%1/domino/fb/").arg(server.httpsPort());
        settings.filesURL = QStringLiteral("http://127.0.0.1:%1").arg(server.filesPort());
        QList<QSslCertificate> trusted;
        // Without this the client gets an empty list of trusted certificates and has no ground to
        // accept the server's own.
        if (trusting)
            trusted.append(server.certificate());
        app = std::make_unique<Tesselo>(settings,
            std::make_unique<DesktopPlatform>(clientData.path(), settings.screen, trusted, nullptr));
        app->preinitialize();
        app->initialize();
        return SSocketHTTP::getInstance();
    }
};

TEST_F(Client, LogsInOverTheSocket)
{
    SSocketHTTP& link = start(server.port(), true);
    link.connectAndAuth({}, "127.0.0.1", server.port());
    EXPECT_TRUE(QTest::qWaitFor([&] { return link.connectedAndAuth(); }, loginTimeoutMs));
    EXPECT_FALSE(link.isHTTP());
    EXPECT_FALSE(link.token().isEmpty());
}

TEST_F(Client, FallsBackToPollingWhenTheSocketIsClosed)
{
    // Only the socket port is dead; the HTTPS address set in start still leads to the running
    // server, which leaves polling a way in.
    const quint16 nothing = closedPort();
    SSocketHTTP& link = start(nothing, true);
    link.connectAndAuth({}, "127.0.0.1", nothing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.closes() == 1; }, loginTimeoutMs));

    // The first failure and these two retries bring closes() to 3 with the link still on the
    // socket; the next reconnect switches to HTTP.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        link.reconnect();
        EXPECT_FALSE(link.isHTTP()) << "attempt " << attempt;
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.closes() == 1 + attempt; }, loginTimeoutMs));
    }
    link.reconnect();
    EXPECT_TRUE(link.isHTTP());
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.connectedAndAuth(); }, loginTimeoutMs));

    bool pinged = false;
    link.addEventListener("ping", app.get(), [&](const SocketEvent& event) { pinged = !event.call; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return pinged; }, pollTimeoutMs));
    EXPECT_TRUE(link.isHTTP());
}

TEST_F(Client, DoesNotLogInToAServerItCannotVerify)
{
    SSocketHTTP& link = start(0, false);
    link.connectAndAuth({}, "127.0.0.1", 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.closeReason() == "onSecurityErrorHTTP"; }, loginTimeoutMs));
    // Long enough for the retries after the security error to fail as well.
    QTest::qWait(2500);
    EXPECT_FALSE(link.connectedAndAuth());
    // The server's log confirms from the other side that no player was logged in.
    EXPECT_FALSE(server.log().contains("auth: player")) << server.log().toStdString();
}

} // namespace
