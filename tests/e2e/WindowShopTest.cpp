/*
 * Drives the shop through the real window while a second player sits on a bare game socket, so
 * that both ends of a gift can be checked. The fixture holds the server and writes the file that
 * answers for the social network; FriendLine logs a friend in under the id which that file names.
 * The friend is logged in and named before the window starts. The test then pays for VIP, sends a
 * gift, looks for it on the friend's line and reads the server's log last, once the server is
 * stopped.
 */
#include "DevServer.h"
#include "WindowClient.h"
#include "Wire.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString guestChips = QStringLiteral("10,000");
const QString buyerName = QStringLiteral("Ada Buyer");
const QString friendSocialId = QStringLiteral("8008");
constexpr int frameWaitMs = 5'000;

/// A friend of the window's player over the bare game socket, who keeps what it is sent.
class FriendLine {
public:
    explicit FriendLine(quint16 port)
        : line(port)
    { }

    // Sends one request and reads until the reply with its id comes. Frames that arrive in between
    // go to seen, where message() finds them later. When answerWaitMs runs out it records a
    // failure and returns an empty object, so the test goes on and its lookups give undefined
    // values.
    QJsonObject call(const QString& method, const QJsonArray& params = {})
    {
        // Raised before use, so ids start at 1: a frame without an id reads as 0 and cannot pass
        // for a reply.
        const int id = ++lastId;
        line.send(QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}})
                      .toJson(QJsonDocument::Compact));
        for (QDeadlineTimer deadline(answerWaitMs); !deadline.hasExpired();) {
            const auto frame = line.next(frameWaitMs);
            if (frame && (*frame)["id"].toInt() == id)
                return *frame;
            if (frame)
                seen.push_back(*frame);
        }
        ADD_FAILURE() << "no reply to " << method.toStdString();
        return {};
    }
    // Hands out the oldest kept message of that method, once. The kept frames are searched before
    // the deadline is checked, so a frame brought by the last read still counts, and a wait of 0
    // looks only through what is already in seen.
    std::optional<QJsonArray> message(const QString& method, int waitMs = answerWaitMs)
    {
        for (QDeadlineTimer deadline(waitMs);;) {
            for (auto it = seen.begin(); it != seen.end(); ++it) {
                if ((*it)["method"].toString() == method) {
                    const QJsonArray params = (*it)["params"].toArray();
                    // The params are copied out first, because erasing destroys the frame they
                    // come from.
                    seen.erase(it);
                    return params;
                }
            }
            if (deadline.hasExpired())
                return std::nullopt;
            if (const auto frame = line.next(frameWaitMs))
                seen.push_back(*frame);
        }
    }

    GameLine line;
    std::vector<QJsonObject> seen;
    int lastId = 0;
};

/// The shop in the real window, against the development server as a process of its
/// own, with the window's social network naming a friend who plays over the socket.
class WindowShop : public ::testing::Test {
protected:
    DevServer server;
    QTemporaryDir dir;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(server.started()) << server.log().toStdString();
    }

    QString socialFile()
    {
        const QString path = dir.filePath("social.json");
        QFile file(path);
        // EXPECT, since a failed ASSERT returns without a value and does not compile in a function
        // that returns a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"login": "accept", "token": "e2e-token-70",
            "profile": {"id": "7070", "name": "%1"},
            "friends": [{"id": "%2", "name": "Bea Friend", "installed": true}], "invitable": []})")
                       .arg(buyerName, friendSocialId)
                       .toUtf8());
        // The file is closed on return, when its object is destroyed, so the content is written
        // before a client gets the path.
        return path;
    }
};

TEST_F(WindowShop, VIPIsBoughtWithChipsAndAGiftReachesAFriend)
{
    FriendLine b(server.port());
    // The social id after FB is the one listed under friends in socialFile(), which makes this
    // player the friend in the window's gifts tab.
    const QJsonObject welcome = b.call("auth",
        {"AND", "0.0.71", "2016.02.16", "", "FB" + friendSocialId, "key-" + friendSocialId, "MDshop-friend"});
    const double uidB = welcome["result"]["userId"].toDouble();
    ASSERT_GT(uidB, 0);
    EXPECT_EQ(b.call("updateSocialInfo", {"Bea Friend", ""})["result"], true);

    WindowClient a;
    ASSERT_TRUE(a.start(server, dir.path(), 0, "socialFile=" + socialFile() + "\n"));
    ASSERT_TRUE(a.textsContaining("GroupLobby/labelChips", guestChips, lobbyWaitMs).contains(guestChips));
    ASSERT_TRUE(a.ok("tap GLobbyMenu/buttonFacebook"));
    ASSERT_TRUE(a.textsContaining("GroupLobby", buyerName, lobbyWaitMs).contains(buyerName));
    ASSERT_TRUE(a.ok("gone GroupConnection"));

    // VIP for 7 days costs 5,000 chips.
    ASSERT_TRUE(a.ok("tap GroupLobby/buttonVIP"));
    ASSERT_TRUE(a.ok("wait GroupShop/GroupShopVIP"));
    EXPECT_TRUE(a.textsContaining("GroupShop/GroupShopVIP", "VIP for 7 days").contains("5,000"));
    ASSERT_TRUE(a.ok("tap GroupShop/GroupShopVIP/list/0/button"));
    EXPECT_TRUE(a.ok("gone GroupShop")) << "the answer closes the shop";
    const QString notice = a.textsContaining("GroupPopUp", "VIP for 7 days");
    EXPECT_TRUE(notice.contains("VIP for 7 days")) << notice.toStdString();
    ASSERT_TRUE(a.ok("tap GroupPopUp/buttonOk"));
    // 10,000 chips less the price of 5,000.
    EXPECT_TRUE(a.textsContaining("GroupLobby/labelChips", "5,000").contains("5,000"));

    // The gifts tab holds the friend; VIP brought free gifts, which go first.
    ASSERT_TRUE(a.ok("tap GroupLobby/labelShop"));
    ASSERT_TRUE(a.ok("tap GroupShop/toggleGifts"));
    const QString strip = a.textsContaining("GroupShop/GroupShopGifts/listTop", "Bea Friend");
    EXPECT_TRUE(strip.contains("Bea Friend")) << strip.toStdString();
    ASSERT_TRUE(a.ok("tap GroupShop/GroupShopGifts/listGifts/0"));
    ASSERT_TRUE(a.ok("tap GroupShop/GroupShopGifts/listTop/0"));
    ASSERT_TRUE(a.ok("tap GroupShop/GroupShopGifts/buttonGift"));
    EXPECT_TRUE(a.ok("gone GroupShop"));

    const auto received = b.message("giftReceived");
    ASSERT_TRUE(received) << "the friend heard of no gift";
    // The params go by position: the sender's name is at 3 and the text naming the gift at 7.
    EXPECT_EQ(received->at(3).toString(), buyerName);
    EXPECT_TRUE(received->at(7).toString().contains("Gift box"));
    EXPECT_TRUE(b.call("getUserInfo", {uidB})["result"].toObject()["gifts"].toArray().size() == 1)
        << "kept in the profile";

    // The client leaves before the server stops, and the log is read only after that, when it is
    // complete.
    ASSERT_TRUE(a.ok("quit"));
    ASSERT_TRUE(a.process().waitForFinished(answerWaitMs));
    server.stop();
    const QString log = server.log();
    EXPECT_TRUE(log.contains("paid 5000 chips for product 11, balance 5000")) << log.toStdString();
    EXPECT_TRUE(log.contains("for free")) << log.toStdString();
}

} // namespace
