/*
 * Checks the social login at three levels. WindowSocial taps through the real window while a file
 * written by start() plays the network, and compares the lobby's texts with the server's log.
 * SocialFileAtStart runs the client alone and looks at how it exits on a file it cannot use.
 * SocialProtocol leaves the window out and asks the server over a GameLine what it keeps of a
 * player's name and picture.
 */
#include "DevServer.h"
#include "WindowClient.h"
#include "Wire.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString guestChips = QStringLiteral("10,000");
const QString socialName = QStringLiteral("Zed Social");

/// The real client in its real window with the desktop's social network answering
/// from a file of the test, against the development server as a process of its own.
class WindowSocial : public ::testing::Test {
protected:
    DevServer server;
    QTemporaryDir dir;
    // Empty until start(). Declared last, so it is destroyed before the folder and the server that
    // the client uses.
    std::optional<WindowClient> client;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(server.started()) << server.log().toStdString();
    }

    /// Starts (or starts again, on the same data folder) a client whose network logs
    /// in as login says.
    void start(const char* login)
    {
        const QString path = dir.filePath("social.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first arg call fills %1 and %2 together, the second puts the server's files port
        // into %3, so the picture is fetched from this test's own server.
        file.write(QStringLiteral(R"({"login": "%1", "token": "e2e-token-77",
            "profile": {"id": "7007", "name": "%2",
                "picture": "http://127.0.0.1:%3/domino/assets/pictures/guest_2.png"},
            "invitable": [{"id": "inv-1", "name": "Eve"}]})")
                       .arg(QLatin1String(login), socialName)
                       .arg(server.filesPort())
                       .toUtf8());
        // Closed by hand: the object lives until the end of the function, and buffered text has to
        // be in the file before the client reads it.
        file.close();
        client.reset();
        client.emplace();
        // The data folder is the same at each start, which is how a second client finds the login
        // that the first one remembered.
        ASSERT_TRUE(client->start(server, dir.path(), 0, "socialFile=" + path + "\n"));
    }
    bool ok(const QByteArray& command) { return client->ok(command); }
    QString lobbyWith(const QString& text, int waitMs = lobbyWaitMs)
    {
        return client->textsContaining("GroupLobby", text, waitMs);
    }
    /// How many times the server let a player in by the social id; it is stopped
    /// first, so that every line it wrote has been read.
    int socialLoginsAtTheEnd()
    {
        server.stop();
        return int(server.log().count(QStringLiteral("by social id")));
    }
};

TEST_F(WindowSocial, AGuestLogsInSociallyAndIsLoggedInSoAgainAfterARestart)
{
    start("accept");
    ASSERT_TRUE(lobbyWith(guestChips).contains(guestChips));
    EXPECT_FALSE(lobbyWith(guestChips).contains(socialName)) << "a guest first";

    ASSERT_TRUE(ok("tap GLobbyMenu/buttonFacebook"));
    EXPECT_TRUE(lobbyWith(socialName).contains(socialName)) << "the network's profile";
    // The social login closes the guest's connection and logs in anew.
    EXPECT_TRUE(ok("gone GroupConnection"));
    EXPECT_TRUE(ok("gone GLobbyMenu/buttonFacebook")) << "no social login offered to a social player";

    ASSERT_TRUE(ok("quit"));
    // The old process has to be gone before the next one opens the same data folder.
    ASSERT_TRUE(client->process().waitForFinished(answerWaitMs));
    start("accept");
    EXPECT_TRUE(lobbyWith(socialName).contains(socialName)) << "the remembered login resumes";
    EXPECT_TRUE(ok("gone GroupConnection"));
    EXPECT_TRUE(ok("gone GLobbyMenu/buttonFacebook"));
    ASSERT_TRUE(ok("quit"));
    ASSERT_TRUE(client->process().waitForFinished(answerWaitMs));

    // One login after the tap and one after the restart make 2; the guest's login at first is not
    // by social id. The call also stops the server, so the check for the token below reads a
    // finished log.
    EXPECT_EQ(socialLoginsAtTheEnd(), 2) << server.log().toStdString();
    EXPECT_FALSE(server.log().contains("e2e-token-77")) << "the access token is nobody's to log";
}

TEST_F(WindowSocial, ACancelledLoginLeavesTheGuestPlaying)
{
    start("cancel");
    ASSERT_TRUE(lobbyWith(guestChips).contains(guestChips));
    ASSERT_TRUE(ok("tap GLobbyMenu/buttonFacebook"));
    // The network answers on a later turn; one more round trip to the window after it.
    QThread::msleep(1000);
    ASSERT_TRUE(ok("wait GLobbyMenu/buttonFacebook")) << "still offered";
    const QString lobby = lobbyWith(guestChips);
    EXPECT_TRUE(lobby.contains(guestChips)) << lobby.toStdString();
    EXPECT_TRUE(ok("gone GroupConnection")) << "still connected as the guest";
    EXPECT_FALSE(lobby.contains(socialName));
    ASSERT_TRUE(ok("quit"));
    ASSERT_TRUE(client->process().waitForFinished(answerWaitMs));
    EXPECT_EQ(socialLoginsAtTheEnd(), 0) << server.log().toStdString();
    EXPECT_TRUE(server.log().contains("auth: player")) << "the guest's own login";
}

} // namespace

namespace {

TEST(SocialFileAtStart, AMissingOrMalformedFileEndsTheStartWithOneLineAndCodeTwo)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.json");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This one parses as JSON, so it has to be refused for what it holds, while none.json is never
    // created and fails on opening.
    file.write(R"({"login": "accept", "token": "t", "profile": {"id": ""}})");
    file.close();
    for (const QString& social : {dir.filePath("none.json"), broken}) {
        QFile settings(dir.filePath("client.ini"));
        // WriteOnly truncates, so the second round replaces the settings line of the first.
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(("socialFile=" + social + "\n").toUtf8());
        settings.close();
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the offscreen platform this test needs no display, unlike the window tests.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Qt's own note of a missing runtime folder would be a second line.
        env.insert("XDG_RUNTIME_DIR", dir.path());
        client.setProcessEnvironment(env);
        client.start(
            TESSELO_DRIVE_PROGRAM, {"--settings", settings.fileName(), "--data-dir", dir.filePath("data")});
        ASSERT_TRUE(client.waitForFinished(answerWaitMs));
        EXPECT_EQ(client.exitCode(), 2) << social.toStdString();
        // Trimmed first, as the final newline would otherwise count as a second, empty line. No
        // output at all would also split into one entry, so the check for socialFile below is what
        // proves that a line was written.
        const QStringList lines = QString::fromUtf8(client.readAllStandardError()).trimmed().split(u'\n');
        EXPECT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.value(0).contains("socialFile")) << lines.value(0).toStdString();
        EXPECT_TRUE(client.readAllStandardOutput().isEmpty());
    }
}

} // namespace

namespace {

// Builds the bytes of a request without sending them. They carry no \x03; GameLine looks for that
// byte only in what it receives.
QByteArray call(int id, const char* method, const QJsonArray& params)
{
    return QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}})
        .toJson(QJsonDocument::Compact);
}

/// What the lobby tells of a player after it said who it is on the social network.
QJsonObject profileAfter(GameLine& line, const QJsonArray& info)
{
    const QJsonObject welcome = line.replyTo(1).value_or(QJsonObject{});
    const double id = welcome["result"]["userId"].toDouble();
    line.send(call(2, "updateSocialInfo", info));
    // The answer's content does not matter, but waiting for it makes sure the update is handled
    // before the profile is asked for.
    line.replyTo(2);
    line.send(call(3, "getUserInfo", {id}));
    return line.replyTo(3).value_or(QJsonObject{})["result"].toObject();
}

TEST(SocialProtocol, ASocialPlayerTellsItsNameAndWebPictureAndAGuestTellsNothing)
{
    DevServer server;
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    const QString picture = QStringLiteral("http://127.0.0.1:8180/ann.png");
    struct Case {
        const char* what;
        QJsonArray credentials;
        QJsonArray info;
        QString name, avatarUrl;
    };
    // The expected values show the server's rules: spaces around a name are cut, a name of 100
    // characters is kept to 64, a file: picture is dropped while the name stays, and a guest's
    // name and picture are both ignored.
    const Case cases[] = {
        {"social", {"FB1001", "key-1", "MDdev-1"}, {"  Ann  ", picture, 1}, "Ann", picture},
        {"a picture that is no web address", {"FB1002", "key-2"}, {"Bo", "file:///etc/passwd", 1}, "Bo", ""},
        {"a long name", {"FB1003", "key-3"}, {QString(100, u'x'), picture, 1}, QString(64, u'x'), picture},
        {"a guest", {"MDdev-2"}, {"Cid", picture, 1}, "", ""},
    };
    for (const Case& c : cases) {
        // A new connection for each case, so that the players do not mix and the ids can start at
        // 1 again.
        GameLine line(server.port());
        line.send(authRequest(1, c.credentials));
        const QJsonObject profile = profileAfter(line, c.info);
        EXPECT_EQ(profile["name"].toString(), c.name) << c.what;
        EXPECT_EQ(profile["avatarUrl"].toString(), c.avatarUrl) << c.what;
    }
}

} // namespace
