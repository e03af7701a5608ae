/*
 * Drives the log through a test client and checks which lines reach the server as "log" calls and
 * what stays in the local text. Most tests log in first, because a line logged while the link is
 * down is lost, and they move the threshold by having the server send setLogLevel. The Diagnostics
 * tests look at the line a login sends after an earlier close or refusal, cut out from between its
 * markers and parsed as JSON. The last two tests follow the local text into a panel, given either
 * as two callbacks or as a GLog object.
 */
#include "core/link/LinkFixture.h"

#include "core/global/SGlobal.h"
#include "core/logs/GLog.h"
#include "core/texts/SLocals.h"

#include <stdexcept>

namespace {

using Logs = LinkTest;

// Which lines pass, by the level the server last set (-1: never set) and the line's.
struct Gate {
    int serverLevel;
    int lineLevel;
    bool sent;
};

class Levels : public LinkTest, public ::testing::WithParamInterface<Gate> { };

TEST_P(Levels, LinePassesWhenItsLevelIsAtMostTheCurrentOne)
{
    login();
    // With -1 no message goes out, so the row tests the level the client starts with, which lets
    // INFO through and stops DEBUG.
    if (GetParam().serverLevel >= 0)
        client.message(QStringLiteral("setLogLevel"), {GetParam().serverLevel});
    logs().log(QStringLiteral("line"), GetParam().lineLevel);
    EXPECT_EQ(logLines().contains(QStringLiteral("line")), GetParam().sent);
}

// The rows with server level 1 pin the boundary: ERROR passes and WARN does not. Level 0 stops
// even ERROR, so it silences the log.
INSTANTIATE_TEST_SUITE_P(Logs, Levels,
    ::testing::Values(Gate{-1, LogLevel::ERROR, true}, Gate{-1, LogLevel::WARN, true},
        Gate{-1, LogLevel::INFO, true}, Gate{-1, LogLevel::DEBUG, false}, Gate{0, LogLevel::ERROR, false},
        Gate{4, LogLevel::DEBUG, true}, Gate{1, LogLevel::ERROR, true}, Gate{1, LogLevel::WARN, false}));

TEST_F(Logs, LineCarriesLevelTodaysTimeAndTextAndDefaultsToDebug)
{
    login();
    // 65 minutes is one hour and five minutes, so the line below reads 01:05 only because the test
    // clock starts at midnight as the log formats it.
    client.clock().setWallMs(client.clock().wallMs() + 65 * 60 * 1000);
    logs().log(QStringLiteral("quiet"));
    EXPECT_FALSE(logLines().contains(QStringLiteral("quiet")));

    client.message(QStringLiteral("setLogLevel"), {4});
    EXPECT_EQ(logs().level(), LogLevel::DEBUG);
    logs().log(QStringLiteral("heard"));
    const SentCall line = client.last(QStringLiteral("log"));
    // The parameters go by position: level, time, text. sentDiagnostics() relies on the same order
    // when it reads 0 and 2.
    EXPECT_EQ(line.params,
        (QJsonArray{
            LogLevel::DEBUG, SLocals::getInstance().text("todayAt") + QStringLiteral(" 01:05"), "heard"}));
}

TEST_F(Logs, PingIsLoggedOnlyAtDebug)
{
    login();
    client.message(QStringLiteral("ping"));
    EXPECT_FALSE(logLines().contains(QStringLiteral("onPing")));
    client.message(QStringLiteral("setLogLevel"), {4});
    client.message(QStringLiteral("ping"));
    EXPECT_TRUE(logLines().contains(QStringLiteral("onPing")));
}

TEST_F(Logs, LineIsDroppedWhileTheLinkIsDown)
{
    // ERROR passes the starting level, so only the closed link can stop this line. Its absence
    // after the login shows that it was not held back and sent later.
    logs().log(QStringLiteral("lost"), LogLevel::ERROR);
    login();
    EXPECT_FALSE(logLines().contains(QStringLiteral("lost")));
}

class Diagnostics : public LinkTest {
protected:
    /// The diagnostics of the last line that carried them, or none.
    std::optional<QJsonObject> sentDiagnostics() const
    {
        std::optional<QJsonObject> found;
        for (const SentCall& c : client.sent()) {
            // Read before the method is checked: for a call with fewer parameters at(2) is
            // undefined and its string empty, so the call is skipped all the same.
            QString text = c.params.at(2).toString();
            if (c.method != QLatin1String("log") || !text.startsWith(QStringLiteral("_logBegin_")))
                continue;
            EXPECT_EQ(c.params.at(0).toInt(), LogLevel::INFO);
            EXPECT_TRUE(text.endsWith(QStringLiteral("_logEnd_")));
            // Strips both markers, 10 characters in front and 8 behind, 18 together. A text of 20
            // characters around "{}" gives mid(10, 2), which is just "{}".
            text = text.mid(10, text.size() - 18);
            found = QJsonDocument::fromJson(text.toUtf8()).object();
        }
        return found;
    }

    static QStringList keys(const QJsonValue& record) { return record.toObject().keys(); }
};

TEST_F(Diagnostics, FirstGoodLoginSendsNothing)
{
    login();
    EXPECT_FALSE(sentDiagnostics());
}

TEST_F(Diagnostics, LoginAfterTheServerClosedSendsBothRecords)
{
    login(31);
    client.socket().hangUp();
    client.advance(1s);
    login(31);

    const auto sent = sentDiagnostics();
    ASSERT_TRUE(sent);
    // Sorted, as the JSON keys come; no game keys while in the lobby.
    EXPECT_EQ(
        keys(sent->value("closeLog")), (QStringList{"closes", "error", "globalState", "isHTTP", "time"}));
    EXPECT_EQ(
        keys(sent->value("authLog")), (QStringList{"globalState", "isHTTP", "time", "userId", "userName"}));
    EXPECT_EQ(sent->value("authLog")["userId"].toDouble(), 31);
    EXPECT_EQ(sent->value("authLog")["globalState"].toString(), QStringLiteral("LOBBY"));
}

TEST_F(Diagnostics, FirstRefusedLoginSendsTheRefusal)
{
    // Connects without login() so that the auth call is still unanswered and can be refused. The
    // code 302 must come back as the error in authLog, while closeLog has only an empty error, as
    // nothing was closed before.
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.refuse(client.last(QStringLiteral("auth")), 302);
    const auto sent = sentDiagnostics();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->value("closeLog").toObject(), (QJsonObject{{"error", ""}}));
    EXPECT_EQ(sent->value("authLog")["error"].toInt(), 302);
}

TEST_F(Diagnostics, CloseReasonReachesTheRecordAtTheNextLoginAndIsCleared)
{
    // Keeps the connection pending so that the test can make it fail by its own call.
    client.socket().autoAccept = false;
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.socket().refuse();
    // The reason waits on the link until the next login. Only then does closeLog get it, and the
    // link's own copy is emptied.
    EXPECT_FALSE(logs().closeLog().contains(QStringLiteral("error")));

    client.socket().autoAccept = true;
    login();
    EXPECT_EQ(logs().closeLog().value("error").toString(), QStringLiteral("onIOError"));
    EXPECT_TRUE(link().closeReason().isEmpty());
}

TEST_F(Logs, LocalTextGrowsAndReachesThePanelEvenWhenThePanelFails)
{
    QStringList shown;
    client.app().setLogPanel([&](const QString& text) { shown << text; }, [](bool) {});
    logs().add(QStringLiteral("GroupMain.onAddedToStage"));
    logs().add(QStringLiteral("GroupLobby.InitCC()"));
    const QString expected
        = QStringLiteral("tesselo.onInitialize()\nGroupMain.onAddedToStage\nGroupLobby.InitCC()\n");
    EXPECT_EQ(logs().text(), expected);
    // The panel gets the whole text with every addition, not just the new line, so it also
    // receives the start-up line written before it was set.
    EXPECT_EQ(shown.last(), expected);

    // A panel that throws must not bring the breadcrumbs down with it.
    client.app().setLogPanel([](const QString&) { throw std::runtime_error("panel gone"); },
        [](bool) { throw std::runtime_error("panel gone"); });
    logs().add(QStringLiteral("after"));
    logs().show();
    logs().hide();
    EXPECT_EQ(logs().text(), expected + QStringLiteral("after\n"));
}

TEST_F(Logs, DebugPanelShowsWhatItIsGivenAndItsCloseButtonHidesIt)
{
    auto panel = std::make_unique<GLog>();
    client.app().setLogPanel(*panel);
    logs().add(QStringLiteral("GroupMain.onAddedToStage"));
    EXPECT_EQ(panel->label(), logs().text());

    panel->add(QStringLiteral("panel only"));
    // The log's text already ends in a line break and the panel puts another before its own line,
    // so the label has an empty line between them.
    EXPECT_EQ(panel->label(), logs().text() + QStringLiteral("\npanel only"));
    panel->clear();
    EXPECT_EQ(panel->label(), QString());
    EXPECT_TRUE(logs().text().endsWith(QStringLiteral("GroupMain.onAddedToStage\n")))
        << "the panel's own lines stay its own";

    logs().show();
    EXPECT_TRUE(panel->visible());
    // Emptied so that the exact comparison below sees nothing but the close button's clip.
    client.platform().audio_.clips.clear();
    panel->onClose();
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(client.platform().audio_.clips, QStringList{QStringLiteral("clickCancel")});

    // A panel that is gone is left alone.
    panel.reset();
    // Nothing here tells the log that the panel was destroyed, so it has to notice by itself
    // before it adds, shows or hides.
    logs().add(QStringLiteral("after"));
    logs().show();
    EXPECT_TRUE(logs().text().endsWith(QStringLiteral("after\n")));
}

} // namespace
