/*
 * Runs the driver program as a child process and talks to it over its standard streams, one
 * command line in and one line of JSON out. SetUp() writes the settings, which fix the window at
 * 640 x 360, and starts the program with its data in a temporary folder. The tests check the
 * answers, a screenshot and two ways to end the program, the quit command and the end of its
 * input.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// The driver program with the client in a real window; it needs a display.
class Drive : public ::testing::Test {
protected:
    static constexpr int answerWaitMs = 30'000;

    // Declared before the process, so the folder is removed only after the process object is gone.
    QTemporaryDir dir;
    QProcess driver;

    void SetUp() override
    {
        // A skip in SetUp() also keeps the test body from running. TearDown() still runs and finds
        // no process to end.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        QFile settings(dir.filePath("client.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("screen=640x360\n");
        // Closing flushes the buffered line, so the file is complete before the driver reads it.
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
            // Reached when a test ended early. kill() does not wait for the end, hence the wait
            // before the folder is deleted.
            driver.kill();
            driver.waitForFinished();
        }
    }

    /// Sends one command and reads its one answer.
    QJsonObject send(const QByteArray& command)
    {
        driver.write(command + '\n');
        // Output can arrive in pieces, so reading goes on until a whole line is there. The time
        // limit starts again with each piece.
        while (!driver.canReadLine()) {
            if (!driver.waitForReadyRead(answerWaitMs)) {
                // ASSERT macros need a void function, so the failure is recorded and an empty
                // object returned, which matches no expected answer.
                ADD_FAILURE() << "no answer to " << command.toStdString() << "\n"
                              << driver.readAllStandardError().toStdString();
                return {};
            }
        }
        const QByteArray line = driver.readLine().trimmed();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_TRUE(doc.isObject()) << "not one JSON object: " << line.toStdString();
        return doc.object();
    }
};

TEST_F(Drive, PlaysTheClientInItsWindow)
{
    EXPECT_EQ(send("wait Main"), QJsonObject({{"ok", true}}));
    EXPECT_EQ(send("gone gLog"), QJsonObject({{"ok", true}})) << "the log panel is hidden";
    const QJsonObject texts = send("texts Main");
    EXPECT_TRUE(texts.value("ok").toBool());
    EXPECT_FALSE(QJsonDocument(texts).toJson().contains("tesselo.onInitialize()"))
        << "a hidden panel's text is not seen";
    EXPECT_EQ(send("tap Main"), QJsonObject({{"ok", true}}));
    EXPECT_EQ(send("drag 10 10 200 100"), QJsonObject({{"ok", true}}));
    // The whole object is compared, so an extra field would fail the test too.
    EXPECT_EQ(send("board"), QJsonObject({{"ok", false}, {"error", "no board"}}));
    // A command that is refused or unknown must still get its one answer line, or send() would
    // time out.
    EXPECT_EQ(send("key Space").value("ok"), false);
    EXPECT_EQ(send("hop").value("ok"), false);

    const QString shot = dir.filePath("window.png");
    EXPECT_EQ(send("shot " + shot.toUtf8()), QJsonObject({{"ok", true}}));
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(640, 360));
    // The left edge, clear of the start-up's connection overlay in the middle.
    const QColor edge = picture.pixelColor(20, 180);
    EXPECT_GT(edge.blue(), edge.red()) << "the teal wall is drawn";

    EXPECT_EQ(send("quit"), QJsonObject({{"ok", true}}));
    // The answer to quit arrives before the process has ended, so the exit code has to wait for
    // this.
    ASSERT_TRUE(driver.waitForFinished(answerWaitMs));
    EXPECT_EQ(driver.exitCode(), 0);
    // send() has taken one line per command; whatever is left here would be output that is not an
    // answer.
    EXPECT_TRUE(driver.readAllStandardOutput().trimmed().isEmpty()) << "nothing but answers on the output";
}

TEST_F(Drive, EndOfInputEndsTheClient)
{
    EXPECT_EQ(send("wait Main"), QJsonObject({{"ok", true}}));
    // The driver sees the end of its standard input, without a quit command before it.
    driver.closeWriteChannel();
    ASSERT_TRUE(driver.waitForFinished(answerWaitMs));
    EXPECT_EQ(driver.exitCode(), 0);
}

} // namespace
