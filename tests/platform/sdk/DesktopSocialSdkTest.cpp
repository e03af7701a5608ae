/*
 * Checks a desktop social SDK whose answers come from a JSON file. SocialFile::read() gives either
 * the parsed file or one line of error text, and DesktopSocialSdk is built from a Clock and the
 * path of such a file. Login results arrive as signals and the other answers through callbacks,
 * none of them inside the call that asked. Tests therefore make their requests, settle the clock
 * and then compare what has arrived.
 */
#include "platform/sdk/DesktopSocialSdk.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The macro has to be a string literal, because the compiler joins it to the rest of the path.
const QString sample = QStringLiteral(TESSELO_SOURCE_DIR "/devserver/files/social-sample.json");

class DesktopSocial : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Clock clock{Clock::Mode::Manual};

    // Every call overwrites the same social.json, so a path returned earlier leads to the newest
    // text. Build an SDK or read the file before writing the next one.
    QString write(const QByteArray& text)
    {
        const QString path = dir.filePath("social.json");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    // An empty result means the text was accepted. A malformed case that slips through then fails
    // the check for the "socialFile " prefix.
    QString errorOf(const QByteArray& text)
    {
        const auto read = SocialFile::read(write(text));
        const QString* error = std::get_if<QString>(&read);
        return error ? *error : QString();
    }
    static QStringList ids(const QList<SocialPerson>& people)
    {
        QStringList list;
        for (const auto& p : people)
            list << p.id;
        return list;
    }
};

TEST_F(DesktopSocial, TheSampleFileReads)
{
    const auto read = SocialFile::read(sample);
    // The text after the assertion is evaluated only on failure, when the variant holds the error
    // string. Evaluated on success, std::get would throw.
    ASSERT_TRUE(std::holds_alternative<SocialFile>(read)) << std::get<QString>(read).toStdString();
    const SocialFile& file = std::get<SocialFile>(read);
    EXPECT_EQ(file.login, SocialFile::Login::Accept);
    EXPECT_FALSE(file.loggedIn);
    EXPECT_EQ(file.profile.id, "1001");
    EXPECT_FALSE(file.profile.name.isEmpty());
    EXPECT_EQ(ids(file.friends), (QStringList{"101", "202", "303"}));
    EXPECT_TRUE(file.friends[0].installed);
    EXPECT_FALSE(file.friends[2].installed);
    EXPECT_EQ(ids(file.invitable), (QStringList{"inv-401", "inv-402", "inv-403"}));
    EXPECT_TRUE(file.invitable[2].name.isEmpty());
}

TEST_F(DesktopSocial, AMissingOrMalformedFileIsOneLineThatSaysWhy)
{
    // The part that a valid file needs, without its outer braces, so that each case built on it
    // differs from a good file in one point.
    const QByteArray profile = R"("profile": {"id": "1"}, "token": "t")";
    const struct {
        QByteArray text;
        const char* says;
    } cases[] = {
        {"{not json", "is not JSON"},
        {"[]", "one JSON object"},
        {"", "is not JSON"},
        {R"({"token": "t"})", "profile must be an object"},
        {R"({"profile": {"id": ""}, "token": "t"})", "profile needs a non-empty id"},
        {R"({"profile": {"id": 1001}, "token": "t"})", "profile.id must be a string"},
        {R"({"profile": {"id": "1"}})", "token"},
        {"{" + profile + R"(, "login": "maybe"})", "login must be"},
        {"{" + profile + R"(, "loggedIn": "yes"})", "loggedIn"},
        {"{" + profile + R"(, "freinds": []})", "unknown key 'freinds'"},
        {"{" + profile + R"(, "friends": {}})", "friends must be an array"},
        {"{" + profile + R"(, "friends": [{"id": "2", "installed": 1}]})", "friends[0].installed"},
        {"{" + profile + R"(, "invitable": [{"id": "3"}, {"name": "x"}]})",
            "invitable[1] needs a non-empty id"},
        {"{" + profile + R"(, "invitable": [{"id": "3", "installed": true}]})", "unknown key 'installed'"},
        {"{" + profile + R"(, "a\nb": 1})", "unknown key 'a?b'"},
    };
    // Messages name a person by position from zero: in the case with two invitable people the
    // second has no id, so the line must speak of invitable[1].
    for (const auto& c : cases) {
        const QString error = errorOf(c.text);
        EXPECT_TRUE(error.startsWith("socialFile ") && error.contains(QLatin1String(c.says)))
            << c.text.toStdString() << " -> " << error.toStdString();
        // The last case puts this to the test. Its raw string hands \n to the JSON parser, which
        // turns it into a real line break inside the key, and the message must show that as "a?b".
        EXPECT_FALSE(error.contains(u'\n')) << c.text.toStdString();
    }

    const auto missing = SocialFile::read(dir.filePath("nowhere.json"));
    ASSERT_TRUE(std::holds_alternative<QString>(missing));
    EXPECT_TRUE(std::get<QString>(missing).contains("does not exist"));
    EXPECT_TRUE(std::holds_alternative<QString>(SocialFile::read(dir.path())));

    // The same failure seen through the SDK: it is built without throwing, reports itself
    // unsupported and keeps the reason in error().
    DesktopSocialSdk broken(clock, dir.filePath("nowhere.json"));
    EXPECT_FALSE(broken.supported());
    EXPECT_TRUE(broken.error().contains("does not exist"));
}

TEST_F(DesktopSocial, WithoutAFileTheNetworkIsUnsupportedAndEveryRequestFails)
{
    // An empty path means that no file was asked for. The network is unsupported here too, but
    // error() stays empty, unlike for a path that leads nowhere.
    DesktopSocialSdk sdk(clock, {});
    EXPECT_FALSE(sdk.supported());
    EXPECT_TRUE(sdk.error().isEmpty());
    sdk.initialize("app-1");
    // One list collects the signal and the three callbacks, so the comparison also checks that the
    // answers come in the order of the requests.
    QStringList outcomes;
    QObject::connect(&sdk, &SocialSdk::loginFailed, [&] { outcomes << "login failed"; });
    sdk.logInWithReadPermissions({"public_profile"});
    sdk.requestProfile(nullptr, [&](const auto& p) { outcomes << (p ? "profile" : "no profile"); });
    sdk.requestFriends(nullptr, [&](const auto& p) { outcomes << (p ? "friends" : "no friends"); });
    sdk.postToFeed({}, nullptr, [&](bool posted) { outcomes << (posted ? "posted" : "not posted"); });
    EXPECT_TRUE(outcomes.isEmpty());
    clock.settle();
    EXPECT_EQ(outcomes, (QStringList{"login failed", "no profile", "no friends", "not posted"}));
    EXPECT_FALSE(sdk.isAuthenticated());
    EXPECT_TRUE(sdk.accessToken().isEmpty());
}

TEST_F(DesktopSocial, TheFileDecidesTheLoginAndTheAnswersComeLater)
{
    // Left without outer braces so that each case can add its own login entry.
    const QByteArray profile = R"("profile": {"id": "1", "name": "Ann"}, "token": "tok-1",
        "friends": [{"id": "2", "installed": true}], "invitable": [{"id": "3", "name": "Cid"}])";
    const struct {
        QByteArray login;
        const char* outcome;
        bool authenticated;
    } cases[] = {
        {R"("login": "accept")", "logged in", true},
        {R"("login": "cancel")", "cancelled", false},
        {R"("login": "fail")", "failed", false},
    };
    for (const auto& c : cases) {
        DesktopSocialSdk sdk(clock, write("{" + profile + "," + c.login + "}"));
        ASSERT_TRUE(sdk.supported()) << sdk.error().toStdString();
        QStringList outcomes;
        QObject::connect(&sdk, &SocialSdk::loggedIn, [&] { outcomes << "logged in"; });
        QObject::connect(&sdk, &SocialSdk::loginCancelled, [&] { outcomes << "cancelled"; });
        QObject::connect(&sdk, &SocialSdk::loginFailed, [&] { outcomes << "failed"; });
        sdk.initialize("app-1");
        // The file has no loggedIn entry, so initialize() alone must not authenticate, even though
        // a profile and a token are there.
        EXPECT_FALSE(sdk.isAuthenticated());
        sdk.logInWithReadPermissions({"public_profile", "user_friends"});
        EXPECT_TRUE(outcomes.isEmpty());
        clock.settle();
        EXPECT_EQ(outcomes, QStringList{c.outcome});
        EXPECT_EQ(sdk.isAuthenticated(), c.authenticated) << c.outcome;
        // The file holds tok-1 in all three cases; the token is handed out only once a login has
        // been accepted.
        EXPECT_EQ(sdk.accessToken(), c.authenticated ? "tok-1" : "") << c.outcome;
    }
}

TEST_F(DesktopSocial, ALoggedInPlayerGetsTheFilesPeopleDialogAndPosts)
{
    DesktopSocialSdk sdk(clock, write(R"({"loggedIn": true, "token": "tok-1",
        "profile": {"id": "1", "name": "Ann", "picture": "https://example.org/ann.png"},
        "friends": [{"id": "2", "installed": true}, {"id": "4"}], "invitable": [{"id": "3", "name": "Cid"}]})"));
    // With loggedIn true in the file, initialize() is enough and no login call is needed.
    sdk.initialize("app-1");
    EXPECT_TRUE(sdk.isAuthenticated());

    // These stay empty when no answer comes and also when the answer reports failure, so one
    // assertion below covers both.
    std::optional<SocialPerson> profile;
    std::optional<QList<SocialPerson>> friends, invitable;
    std::optional<QStringList> invited;
    bool posted = false;
    sdk.requestProfile(nullptr, [&](const auto& p) { profile = p; });
    sdk.requestFriends(nullptr, [&](const auto& p) { friends = p; });
    sdk.requestInvitableFriends(nullptr, [&](const auto& p) { invitable = p; });
    // The last entry in the braces lists the recipients; the finished dialog reports the same ids
    // back.
    sdk.showGameRequest({"come", "play", "app_non_users", {"3"}}, nullptr,
        [&](DialogOutcome outcome, const QStringList& ids) {
            if (outcome == DialogOutcome::Finished)
                invited = ids;
        });
    sdk.postToFeed({{"description", "I won"}}, nullptr, [&](bool ok) { posted = ok; });
    {
        // An answer whose owner is gone is dropped.
        QObject gone;
        // The owner is destroyed at the closing brace, before settle() delivers the answers.
        sdk.requestProfile(&gone, [&](const auto&) { ADD_FAILURE() << "answered a destroyed owner"; });
    }
    clock.settle();

    ASSERT_TRUE(profile && friends && invitable && invited);
    EXPECT_EQ(profile->picture, "https://example.org/ann.png");
    // Friend 4 has no installed entry, which counts as not installed, so only friend 2 is left.
    EXPECT_EQ(ids(*friends), QStringList{"2"}) << "only the friends who play";
    EXPECT_EQ(ids(*invitable), QStringList{"3"});
    EXPECT_EQ(*invited, QStringList{"3"});
    ASSERT_EQ(sdk.gameRequests().size(), 1u);
    EXPECT_EQ(sdk.gameRequests()[0].filter, "app_non_users");
    EXPECT_TRUE(posted);
    ASSERT_EQ(sdk.posts().size(), 1u);
    EXPECT_EQ(sdk.posts()[0].value("description").toString(), "I won");
}

} // namespace
