/*
 * Checks what the server tells a client of its own accord once a login succeeds, and that it tells
 * nothing after a refused one. The fixture starts a server for each test and collects the messages
 * that follow a reply until the line falls quiet. Over the socket the news comes as separate
 * messages; over polling it comes in the body of the login response, behind the reply. Profile
 * requests are checked along the way, both for a known player and for an id nobody has.
 */
#include "DevServer.h"
#include "Wire.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

class LobbyNews : public ::testing::Test {
protected:
    DevServer server;

    // A fatal failure here keeps the test body from running without a server.
    void SetUp() override { ASSERT_TRUE(server.started()) << server.log().toStdString(); }

    /// The server's own messages that follow a reply, pings left out, up to a quiet moment.
    static QList<QJsonObject> news(GameLine& line)
    {
        constexpr int quietMs = 500;
        QList<QJsonObject> found;
        // The wait starts afresh after every frame, pings included, so this ends when no frame
        // comes for 500 ms. A test that calls it takes at least that long.
        while (auto frame = line.next(quietMs)) {
            if (frame->value("method").toString() != "ping")
                found.append(*frame);
        }
        return found;
    }

    // Gives an object, not bytes, so callers turn it into compact JSON before sending.
    static QJsonObject request(int id, const QString& method, const QJsonArray& params)
    {
        return {{"method", method}, {"params", params}, {"id", id}};
    }
};

QStringList methods(const QList<QJsonObject>& messages)
{
    QStringList names;
    for (const QJsonObject& m : messages)
        names.append(m["method"].toString());
    return names;
}

// Finds the first match only; of the two setTop messages in the login news it would give the
// earlier one.
QJsonObject byMethod(const QList<QJsonObject>& messages, const QString& method)
{
    for (const QJsonObject& m : messages) {
        if (m["method"].toString() == method)
            return m;
    }
    // Values missing from an empty object read as 0 or as empty text, so a message that never came
    // fails the caller's checks instead of crashing.
    return {};
}

TEST_F(LobbyNews, ANewGuestLearnsItsLobbyRightAfterTheLogin)
{
    GameLine line(server.port());
    line.send(authRequest(1, {"MDdevice-news"}));
    const QJsonObject welcome = line.replyTo(1).value_or(QJsonObject{});
    const double uid = welcome["result"]["userId"].toDouble();
    ASSERT_GT(uid, 0);

    const QList<QJsonObject> after = news(line);
    // The whole list is compared, order and repeats included, so a message added to the login
    // news, or moved within it, must be changed here too.
    EXPECT_EQ(methods(after),
        QStringList({"setOnlineUsers", "updateMoney", "updateVIP", "haveFreeGifts", "setMyRanks",
            "updateSettings", "setHalls", "setSingleGame", "setLottery", "haveFreeLottery", "setTournaments",
            "updateJackpot", "setTop", "setTop", "setFriends", "setPopups", "setPromos", "setQuests",
            "registrationBonus", "setProducts"}));
    const QJsonArray offers = byMethod(after, "setPopups")["params"].toArray();
    ASSERT_FALSE(offers.isEmpty());
    EXPECT_TRUE(offers[0]["text"].toString().contains("en_US")) << "a text in several languages";
    const QJsonArray promos = byMethod(after, "setPromos")["params"].toArray();
    ASSERT_FALSE(promos.isEmpty());
    EXPECT_TRUE(promos[0]["iconUri"].toString().startsWith("http://127.0.0.1:")) << "a whole address";
    const int online = byMethod(after, "setOnlineUsers")["params"][0].toInt();
    EXPECT_GE(online, 2400);
    EXPECT_LE(online, 3601);
    // Whole params are compared, so an extra field in this message would fail as well.
    EXPECT_EQ(byMethod(after, "updateMoney")["params"],
        QJsonArray({QJsonObject{{"money", 10000}, {"entry_count", 0}}}));
    EXPECT_EQ(byMethod(after, "updateVIP")["params"], QJsonArray()) << "a guest is no VIP";
    EXPECT_EQ(byMethod(after, "haveFreeGifts")["params"], QJsonArray({0}));
    const QJsonObject rank = byMethod(after, "setMyRanks")["params"][0].toObject();
    EXPECT_EQ(rank["id"].toInt(), -7);
    EXPECT_EQ(rank["money"].toInt(), 1200);
    EXPECT_GE(rank["place"].toInt(), 1);
    const QJsonArray settings = byMethod(after, "updateSettings")["params"].toArray();
    ASSERT_EQ(settings.size(), 2);
    EXPECT_EQ(settings[0],
        QJsonValue(QJsonObject{{"name", "crosspromo_image"}, {"value", "lobbym.buttons.TambloBtnSkin"}}));
    EXPECT_EQ(settings[1]["name"].toString(), "crosspromo_android_url");
    EXPECT_TRUE(settings[1]["value"].toString().startsWith("market://")) << "an address the client may open";

    line.send(QJsonDocument(request(2, "getUserInfo", {uid})).toJson(QJsonDocument::Compact));
    const QJsonObject profile = line.replyTo(2).value_or(QJsonObject{})["result"].toObject();
    // Comparing key by key lets the profile carry further fields without failing.
    for (const char* key : {"id", "name", "avatarUrl", "socialId", "elo"})
        EXPECT_EQ(profile[key],
            (QJsonObject{{"id", uid}, {"name", ""}, {"avatarUrl", ""}, {"socialId", ""}, {"elo", 1200}})[key])
            << key;

    line.send(QJsonDocument(request(3, "getUserInfo", {uid + 1000})).toJson(QJsonDocument::Compact));
    const QJsonObject unknown = line.replyTo(3).value_or(QJsonObject{});
    EXPECT_EQ(unknown["error"]["code"].toInt(), 404) << "nobody of that id";
}

TEST_F(LobbyNews, NothingFollowsARefusedLoginAndProfilesNeedOne)
{
    GameLine line(server.port());
    line.send(R"({"method":"auth","params":["0123456789abcdef"],"id":1})");
    EXPECT_TRUE(line.replyTo(1).value_or(QJsonObject{}).contains("error"));
    // The refusal must be followed by a full quiet spell, not just by a late first message.
    EXPECT_TRUE(news(line).isEmpty());

    // The same line is used again: the refused login leaves it open, and the request gets an error
    // as its answer.
    line.send(QJsonDocument(request(2, "getUserInfo", {1})).toJson(QJsonDocument::Compact));
    const QJsonObject refused = line.replyTo(2).value_or(QJsonObject{});
    EXPECT_EQ(refused["error"]["message"].toString(), "IncorrectAuthToken");
}

TEST_F(LobbyNews, APollingLoginGetsItsNewsInTheSameResponseAfterItsReply)
{
    const RawResponse welcome = post(
        server.httpsPort(), "/domino/fb/?d=1", authRequest(1, {"MDdevice-poll"}), server.certificate());
    ASSERT_EQ(welcome.status, 200);
    const QList<QJsonObject> replies = frames(welcome.body);
    ASSERT_GE(replies.size(), 2);
    EXPECT_EQ(replies[0]["id"].toInt(), 1);
    // Dropping the reply leaves the news. The size check above ensures there is a first entry to
    // read.
    EXPECT_EQ(methods(replies.mid(1)).first(), "setOnlineUsers");
    EXPECT_TRUE(methods(replies).contains("updateSettings"));
}

} // namespace
