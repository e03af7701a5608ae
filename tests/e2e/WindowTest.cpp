#include "DevServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Longer than the driver's own ten seconds, so that a wait of its own answers first.
constexpr int answerWaitMs = 30'000;
/// The start of a client under the sanitizers, up to its first login.
constexpr int lobbyWaitMs = 40'000;
constexpr int outcomeWaitMs = 30'000;
constexpr int pollEveryMs = 100;
/// After a restart the remembered token is refused and forgotten, and the next tap
/// logs in with the credentials; one tap more allows for an attempt that fails.
constexpr int mostReconnectTaps = 3;

const QString guestChips = QStringLiteral("10,000");
const QString russianShop = QStringLiteral("Магазин");
const QString russianName = QStringLiteral("Русский");
const QString russianLost = QStringLiteral("Связь с сервером потеряна");
const QString russianReconnect = QStringLiteral("Переподключиться");
const QByteArray russianRow = "GLanguages/list/1";

QString textsOf(const QJsonObject& reply)
{
    QStringList texts;
    for (const QJsonValue& text : reply.value("texts").toArray())
        texts << text.toString();
    return texts.join(u'\n');
}

/// The real client in its real window, driven line by line, against the development
/// server as a process of its own. It needs a display.
class Window : public ::testing::Test {
protected:
    DevServer server;
    QTemporaryDir dir;
    QProcess driver;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(server.started()) << server.log().toStdString();
        QFile settings(dir.filePath("client.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QStringLiteral("host=127.0.0.1\nport=%1\nhttpURL=https://127.0.0.1:%2/domino/fb/\n"
                                      "filesURL=http://127.0.0.1:%3\ncaFile=%4\nscreen=1280x720\n")
                           .arg(server.port())
                           .arg(server.httpsPort())
                           .arg(server.filesPort())
                           .arg(server.certificatePath())
                           .toUtf8());
        settings.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The GL driver is unloaded before the leak check, so what it leaks cannot be
        // told apart by its library; the client's own leaks are the unit tests' matter.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        driver.setProcessEnvironment(env);
        driver.start(
            TESSELO_DRIVE_PROGRAM, {"--settings", settings.fileName(), "--data-dir", dir.filePath("data")});
        ASSERT_TRUE(driver.waitForStarted());
    }

    void TearDown() override
    {
        if (driver.state() != QProcess::NotRunning) {
            driver.kill();
            driver.waitForFinished();
        }
    }

    /// Sends one command and reads its one answer, which must be one JSON object.
    QJsonObject send(const QByteArray& command)
    {
        driver.write(command + '\n');
        while (!driver.canReadLine()) {
            if (!driver.waitForReadyRead(answerWaitMs)) {
                ADD_FAILURE() << "no answer to " << command.toStdString() << "\n"
                              << driver.readAllStandardError().toStdString();
                return {};
            }
        }
        const QByteArray line = driver.readLine().trimmed();
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        EXPECT_TRUE(doc.isObject()) << "not one JSON object: " << line.toStdString();
        return doc.object();
    }

    bool ok(const QByteArray& command)
    {
        const QJsonObject reply = send(command);
        EXPECT_TRUE(reply.value("ok").toBool())
            << command.toStdString() << ": " << QJsonDocument(reply).toJson().toStdString();
        return reply.value("ok").toBool();
    }

    /// Asks for the texts under path until they satisfy done; the last texts seen.
    QString textsWhen(const QByteArray& path, const std::function<bool(const QString&)>& done, int waitMs)
    {
        const QDeadlineTimer deadline(waitMs);
        QString texts;
        while (driver.state() == QProcess::Running) {
            texts = textsOf(send("texts " + path));
            if (done(texts) || deadline.hasExpired())
                break;
            QThread::msleep(pollEveryMs);
        }
        return texts;
    }

    QString textsContaining(const QByteArray& path, const QString& text, int waitMs = answerWaitMs)
    {
        return textsWhen(
            path, [&](const QString& texts) { return texts.contains(text); }, waitMs);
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
