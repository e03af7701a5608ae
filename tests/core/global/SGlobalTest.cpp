/*
 * Checks the application-wide state: the scaled design area, the stored game count, the switch
 * between lobby and match, loose lookups by id and the profile pop-up. Tests that need a
 * particular screen or store file prepare it on the client before they fetch SGlobal. State
 * changes are driven from outside, by answering calls and sending messages through the client, and
 * are then read back from SGlobal.
 */
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/popups/UserInfoPopUp.h"
#include "core/records/Rank.h"
#include "core/records/UserInfo.h"
#include "core/registry/CC.h"
#include "support/TestClient.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <functional>

/// A profile pop-up as the class registry would hold one.
class ProfileStandIn : public UserInfoPopUp {
    Q_OBJECT
public:
    QString view() const override { return {}; }
    // Keeps the record it was given, so that a test can compare it with the one it asked to show.
    void setUserInfo(std::shared_ptr<UserInfo> user) override { shown = std::move(user); }
    std::shared_ptr<UserInfo> shown;
};

namespace {

// Returns nothing because ASSERT_TRUE needs a void function; a failure leaves this helper only,
// not the test that called it. The file is closed, and so flushed, when it goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty object when the store is missing or is not a JSON object, so callers see absent
// keys instead of an error.
QJsonObject readStore(const TestClient& client)
{
    QFile file(QDir(client.dataDir()).filePath("kobbnew.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(GlobalState, FitsTheDesignAreaToAMobileScreen)
{
    TestClient client;
    ASSERT_TRUE(client.app().isMobile());
    client.platform().device_.screen = {800, 480};
    SGlobal& global = SGlobal::getInstance();
    EXPECT_EQ(global.width(), 730);
    EXPECT_EQ(global.height(), 537);
    EXPECT_NEAR(global.scale(), 0.8300, 0.00005);
    // The scaled area is centred: 730 * 0.83 = 605.9, which leaves (800 - 605.9) / 2 = 97.05 on
    // each side. Likewise 537 * 0.83 = 445.71 leaves about 17.14 above and below.
    EXPECT_NEAR(global.x(), 97.05, 0.005);
    EXPECT_NEAR(global.y(), 17.14, 0.005);
}

TEST(GlobalState, TrainingButtonFollowsTheStoredGamesAndTraining)
{
    struct Case {
        const char* stored; // nullptr: no store yet
        bool shown;
        int games;
    };
    // The button shows while fewer than five games are stored and training is not marked complete.
    // Four games still show it and five do not; a finished training hides it even at two. A store
    // that cannot be parsed counts as an empty one.
    const Case cases[] = {
        {nullptr, true, 0},
        {R"({"games":4})", true, 4},
        {R"({"games":5})", false, 5},
        {R"({"games":2,"completeTraining":true})", false, 2},
        {R"({"completeTraining":false})", true, 0},
        {"not a store", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        TestClient client;
        if (c.stored)
            writeFile(QDir(client.dataDir()).filePath("kobbnew.json"), c.stored);
        SGlobal& global = SGlobal::getInstance();
        EXPECT_EQ(global.showPlayTrainingBtn(), c.shown);
        EXPECT_EQ(global.soLocal().value("games").toInt(), c.games);
        // The key must be there even when the store lacked it, which toInt() alone would not
        // reveal, since it gives 0 for a missing value too.
        EXPECT_TRUE(global.soLocal().contains("games"));
    }
}

TEST(GlobalState, FirstRunWritesGamesToTheStore)
{
    TestClient client;
    SGlobal::getInstance();
    client.advance(5s);
    // A missing file or key would read as undefined, which differs from 0, so this also proves
    // that the key was written.
    EXPECT_EQ(readStore(client).value("games"), QJsonValue(0));
}

TEST(GlobalState, StateFollowsLoginsMatchesAndTournamentEnd)
{
    using Step = std::function<void(TestClient&)>;
    const QJsonObject login{{"userId", 7}, {"authToken", "t"}};
    QJsonObject loginInGame = login;
    loginInGame.insert("game", QJsonObject{{"id", 3}});
    // Builds a step that makes the call and then accepts or refuses it. The method and the outcome
    // are captured by value, as the step runs long after this lambda has returned.
    const auto answer = [](const char* method, bool ok) {
        return Step([=](TestClient& c) {
            SSocketHTTP::getInstance().call(method, {5});
            if (ok)
                c.reply(c.last(method), true);
            else
                c.refuse(c.last(method), 401);
        });
    };
    // The entered flag is supplied as a function, which has to be set before the notification that
    // makes the client ask for it.
    const auto tournamentEnd = [](bool entered, const char* text) {
        return Step([=](TestClient& c) {
            SGlobal::getInstance().setTournamentEntered([=] { return entered; });
            c.message("notification", {text});
        });
    };
    struct Case {
        const char* name;
        bool loggedIn;
        int before;
        Step step;
        int after;
    };
    // The starting state is the opposite of the result wherever a change is expected, so a step
    // that does nothing fails. Refused calls, a failed login and notices that do not apply must
    // leave the state alone.
    const Case cases[] = {
        {"auth", false, SGlobal::GAME, [&](TestClient& c) { c.reply(c.last("auth"), login); },
            SGlobal::LOBBY},
        {"auth into a match", false, SGlobal::LOBBY,
            [&](TestClient& c) { c.reply(c.last("auth"), loginInGame); }, SGlobal::GAME},
        {"auth error", false, SGlobal::GAME, [](TestClient& c) { c.refuse(c.last("auth"), 302); },
            SGlobal::GAME},
        {"joinTable", true, SGlobal::LOBBY, answer("joinTable", true), SGlobal::GAME},
        {"joinTable refused", true, SGlobal::LOBBY, answer("joinTable", false), SGlobal::LOBBY},
        {"startSingleGame", true, SGlobal::LOBBY, answer("startSingleGame", true), SGlobal::GAME},
        {"startSingleGame refused", true, SGlobal::LOBBY, answer("startSingleGame", false), SGlobal::LOBBY},
        {"startGame", true, SGlobal::LOBBY, [](TestClient& c) { c.message("startGame", {1}); },
            SGlobal::GAME},
        {"tournament finished", true, SGlobal::GAME, tournamentEnd(true, "tournament finished"),
            SGlobal::LOBBY},
        {"tournament finished, not entered", true, SGlobal::GAME, tournamentEnd(false, "tournament finished"),
            SGlobal::GAME},
        {"other notification", true, SGlobal::GAME, tournamentEnd(true, "gift"), SGlobal::GAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestClient client;
        SGlobal& global = SGlobal::getInstance();
        SSocketHTTP::getInstance().connectAndAuth({}, "127.0.0.1", 8100);
        if (c.loggedIn)
            client.acceptLogin(7);
        // Set after the login, because a successful login moves the state to the lobby itself and
        // would overwrite the case's starting value.
        global.setState(c.before);
        c.step(client);
        EXPECT_EQ(global.state(), c.after);
    }
}

TEST(GlobalState, LooksUpTheFirstItemByALooseId)
{
    TestClient client;
    const auto three = std::make_shared<UserInfo>(3);
    const auto seven = std::make_shared<UserInfo>(7);
    // Two records carry the id 7, so comparing pointers shows that the first one is returned.
    const std::vector<std::shared_ptr<UserInfo>> list{three, seven, std::make_shared<UserInfo>(7)};
    EXPECT_EQ(SGlobal::getObjInArrayCollection(QStringLiteral("7"), list), seven);
    EXPECT_EQ(SGlobal::getObjInArrayCollection(3, list), three);
    EXPECT_EQ(SGlobal::getObjInArrayCollection(QStringLiteral("8"), list), nullptr);
    // An observable list of records with whole-number ids.
    ObservableList<Rank> ranks;
    ranks.append(std::make_shared<Rank>(QJsonObject{{"id", 4}}));
    ranks.append(std::make_shared<Rank>(QJsonObject{{"id", 7}}));
    EXPECT_EQ(SGlobal::getObjInArrayCollection(QStringLiteral("7"), ranks), ranks.at(1));
    EXPECT_EQ(SGlobal::getObjInArrayCollection(7.0, ranks), ranks.at(1));

    // Rows with a missing or null id must be passed over, and the text "7" matches the number 7,
    // so the row with n = 1 wins over the later one.
    const QJsonArray rows{QJsonObject{{"name", "no id"}}, QJsonObject{{"id", QJsonValue::Null}},
        QJsonObject{{"id", "7"}, {"n", 1}}, QJsonObject{{"id", 7}, {"n", 2}}};
    EXPECT_EQ(SGlobal::getObjInArray(7, rows)["n"], QJsonValue(1));
    EXPECT_TRUE(SGlobal::getObjInArray(QStringLiteral("9"), rows).isUndefined());
    // The match is on the id inside each value, not on the key it is stored under.
    const QJsonObject byKey{{"a", QJsonObject{{"id", 4}}}, {"b", QJsonObject{{"id", 7}, {"n", 3}}}};
    EXPECT_EQ(SGlobal::getObjInObject(QStringLiteral("7"), byKey)["n"], QJsonValue(3));
    EXPECT_TRUE(SGlobal::getObjInObject(5, byKey).isUndefined());
}

TEST(GlobalState, ProfileOfANamedPlayerComesAsAPopUpWithoutARootScreen)
{
    TestClient client;
    CC::getInstance().GroupUserInfo = PopUpClass::of<ProfileStandIn>();
    SGlobal& global = SGlobal::getInstance();
    SPopUps& popUps = SPopUps::getInstance();

    global.showUserInfo(nullptr);
    global.showUserInfo(std::make_shared<UserInfo>(7));
    EXPECT_EQ(popUps.length(), 0) << "a record without a name is ignored";

    const auto player = std::make_shared<UserInfo>(7, QStringLiteral("Ann"));
    global.showUserInfo(player);
    // Lets work that is due now run before the pop-up is looked for.
    client.advance(0ms);
    // The cast gives null for a pop-up of another class as well as for none, so the assertion
    // below covers both.
    auto* profile = qobject_cast<ProfileStandIn*>(popUps.selectedItemObject());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->shown, player);
}

} // namespace

#include "SGlobalTest.moc"
