#include "DevServer.h"
#include "WindowClient.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr int outcomeWaitMs = 30'000;
/// After a restart the remembered token is refused and forgotten, and the next tap
/// logs in with the credentials; one tap more allows for an attempt that fails.
constexpr int mostReconnectTaps = 3;

const QString guestChips = QStringLiteral("10,000");
const QString russianShop = QStringLiteral("Магазин");
const QString russianName = QStringLiteral("Русский");
const QString russianLost = QStringLiteral("Связь с сервером потеряна");
const QString russianReconnect = QStringLiteral("Переподключиться");
const QByteArray russianRow = "GLanguages/list/1";

/// The real client in its real window, driven line by line, against the development
/// server as a process of its own. It needs a display.
class Window : public ::testing::Test {
protected:
    DevServer server;
    QTemporaryDir dir;
    WindowClient client;
    QProcess& driver = client.process();

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(server.started()) << server.log().toStdString();
        ASSERT_TRUE(client.start(server, dir.path()));
    }

    QJsonObject send(const QByteArray& command) { return client.send(command); }
    bool ok(const QByteArray& command) { return client.ok(command); }
    QString textsContaining(const QByteArray& path, const QString& text, int waitMs = answerWaitMs)
    {
        return client.textsContaining(path, text, waitMs);
    }

    /// Taps the overlay whenever it reports the link lost, until it is gone; the taps.
    int reconnect()
    {
        int taps = 0;
        const QDeadlineTimer deadline(outcomeWaitMs);
        while (!deadline.hasExpired() && driver.state() == QProcess::Running) {
            const QString texts = textsOf(send("texts Main"));
            if (!texts.contains(russianReconnect))
                return taps;
            if (texts.contains(russianLost)) {
                if (++taps > mostReconnectTaps || !ok("tap GroupConnection/button"))
                    return taps;
            } else {
                QThread::msleep(pollEveryMs);
            }
        }
        return taps;
    }
};

TEST_F(Window, ReachesTheLobbySpeaksRussianAndComesBackAfterTheServerReturns)
{
    ASSERT_TRUE(textsContaining("GroupLobby/labelChips", guestChips, lobbyWaitMs).contains(guestChips));

    ASSERT_TRUE(ok("tap GroupLobby/buttonSettings"));
    ASSERT_TRUE(ok("tap GSettings/buttonLanguage"));
    ASSERT_TRUE(ok("tap " + russianRow));
    // Choosing a language leads back to the settings, which name it.
    EXPECT_TRUE(textsContaining("GSettings/buttonLanguage", russianName).contains(russianName));
    ASSERT_TRUE(ok("tap GSettings/buttonClose"));
    ASSERT_TRUE(ok("gone GSettings"));
    const QString lobby = textsContaining("GroupLobby", russianShop);
    EXPECT_TRUE(lobby.contains(russianShop)) << lobby.toStdString();
    EXPECT_FALSE(lobby.contains("Shop")) << lobby.toStdString();

    const quint16 ports[] = {server.port(), server.httpsPort(), server.filesPort()};
    server.stop();
    const QString overlay = textsContaining("GroupConnection", russianLost);
    ASSERT_TRUE(overlay.contains(russianLost)) << overlay.toStdString();

    // The same addresses and the same certificate, so that the client trusts it again.
    DevServer again({"--port", QString::number(ports[0]), "--https-port", QString::number(ports[1]),
                        "--files-port", QString::number(ports[2])},
        server.dataDir());
    ASSERT_TRUE(again.started()) << again.log().toStdString();
    const int taps = reconnect();
    EXPECT_GE(taps, 1);
    EXPECT_LE(taps, mostReconnectTaps);
    ASSERT_TRUE(ok("gone GroupConnection"));
    EXPECT_TRUE(textsContaining("GroupLobby/labelChips", guestChips).contains(guestChips));
    EXPECT_TRUE(textsOf(send("texts GroupLobby")).contains(russianShop)) << "the language is kept";

    EXPECT_TRUE(ok("quit"));
    ASSERT_TRUE(driver.waitForFinished(answerWaitMs));
    EXPECT_EQ(driver.exitCode(), 0);
    EXPECT_TRUE(driver.readAllStandardOutput().trimmed().isEmpty()) << "nothing but answers on the output";
    // Stopped first, so that every line it wrote has been read.
    again.stop();
    for (DevServer* run : {&server, &again})
        EXPECT_FALSE(run->log().contains("unhandled")) << run->log().toStdString();
}

} // namespace
