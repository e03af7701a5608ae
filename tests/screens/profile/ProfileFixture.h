#pragma once

#include "core/popups/PopUpsFixture.h"
#include "core/records/UserInfoKobb.h"
#include "core/registry/CC.h"
#include "screens/profile/GUserInfo.h"
#include "screens/shell/ShellFixture.h"

#include <QJsonObject>

/// A network that notes the pages, posts and invitations asked of it.
class ProfileSoc : public ScriptedSoc {
public:
    using ScriptedSoc::ScriptedSoc;

    QString getURL(const QString& networkId) override
    {
        return networkId.isEmpty() ? QString() : QStringLiteral("https://127.0.0.1/people/") + networkId;
    }
    bool toURL(const QString& address, const QString&) override
    {
        opened << address;
        return true;
    }
    bool wallPost(const QString& message, const QString& image, const QString& confirmText,
        const QString& link, const QString& name, const QString& description) override
    {
        posts << QStringList{message, image, confirmText, link, name, description};
        return true;
    }
    QStringList opened;
    QList<QStringList> posts;
};

/// The received-gift pop-up as the registry would hold one: the fields it is given.
class GiftReceivedStandIn : public UserInfoPopUp {
    Q_OBJECT
    Q_PROPERTY(QString productDescription MEMBER productDescription)
    Q_PROPERTY(QString iconURI MEMBER iconURI)
    Q_PROPERTY(int notificationId MEMBER notificationId)
public:
    QString view() const override { return {}; }
    void setUserInfo(std::shared_ptr<UserInfo> user) override { giver = std::move(user); }
    std::shared_ptr<UserInfo> giver;
    QString productDescription;
    QString iconURI;
    int notificationId = 0;
};

/// Replies and strips as the profile tests write them.
struct ProfileData {
    static QJsonObject gift(double from, const QString& name = QStringLiteral("Nana Rosa"))
    {
        return {{"description", R"({"en_US":"Rose","ru_RU":"Роза"})"},
            {"iconURI", "http://127.0.0.1:8180/gifts/rose.png"}, {"fromUserId", from}, {"name", name},
            {"avatarUrl", "http://127.0.0.1:8180/avatars/nana.png"}, {"disabled", false}};
    }
    static QJsonObject achievement(int id)
    {
        return {{"id", id}, {"description", R"({"en_US":"Lucky?I won in _gameName!?Share it"})"},
            {"iconURI", "http://127.0.0.1:8180/ach/1.png?http://127.0.0.1:8180/ach/1-post.png"},
            {"count", 3}};
    }
    static QJsonArray many(const QJsonObject& entry, int count)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(entry);
        return list;
    }
    static QJsonObject reply(double uid, const QJsonArray& achievements = {}, const QJsonArray& gifts = {})
    {
        return {{"id", uid}, {"name", "Desmond Okafor"}, {"avatarUrl", "http://127.0.0.1:8180/avatars/d.png"},
            {"socialId", ""}, {"money", 123456.7}, {"elo", 1432.9}, {"vip", true}, {"wins", 5}, {"games", 10},
            {"winsInRow", 2}, {"registrationTime", "2015/03/01 10:00:00"},
            {"lastPlayTime", "2016/02/15 21:30:00"}, {"achievements", achievements}, {"gifts", gifts}};
    }
    /// A strip as runs of its cells: "A" achievement, "G" gift, "-" empty, with counts.
    static QString runs(const ObservableList<QObject>& strip);
};

/// A whole client logged in as ownUid with its root screen on the stage, a network
/// that notes what it is asked, and stand-ins for the shop and the received gift.
class ProfileTest : public ::testing::Test, public ShellClient, public ProfileData {
protected:
    static constexpr double ownUid = 7;
    static constexpr double otherUid = 12;

    ProfileTest()
    {
        auto network = std::make_unique<ProfileSoc>(client.platform());
        soc = network.get();
        social = network.get();
        client.app().setSocial(std::move(network));
        startAsGuest();
        client.acceptLogin(ownUid);
        CC& cc = CC::getInstance();
        cc.GroupGiftReceived = PopUpClass::of<GiftReceivedStandIn>();
        cc.GroupShop = PopUpClass::of<ShopStandIn>();
        client.clearSent();
    }

    /// Screens that left the layer go a turn later: they must go before the client.
    void TearDown() override { client.advance(1s); }

    std::shared_ptr<UserInfoKobb> own() { return SLobby::getInstance().userInfoShared(); }
    std::shared_ptr<UserInfoKobb> other(const QString& socId = {})
    {
        return std::make_shared<UserInfoKobb>(otherUid, QStringLiteral("Desmond"), QString(), socId);
    }
    ObservableList<PopUp>& layer() { return root->gPopUps(); }
    SPopUps& popUps() { return SPopUps::getInstance(); }
    SSocketHTTP& link() { return SSocketHTTP::getInstance(); }
    const QStringList& clips() { return client.platform().audio_.clips; }
    /// The modal pop-up on screen as a T, or null.
    template <class T> T* shown() { return qobject_cast<T*>(popUps().selectedItemObject()); }
    GUserInfo* open(const std::shared_ptr<UserInfo>& user)
    {
        return qobject_cast<GUserInfo*>(root->showUserInfo(user).get());
    }
    /// The last request of a profile for that uid.
    SentCall askedFor(double uid) const
    {
        SentCall found;
        for (const SentCall& call : client.sent()) {
            if (call.method == "getUserInfo" && call.params.at(0).toDouble() == uid)
                found = call;
        }
        return found;
    }
    void answer(double uid, const QJsonObject& result) { client.reply(askedFor(uid), result); }
    /// Opens the profile and answers its request.
    GUserInfo* show(const std::shared_ptr<UserInfo>& user, const QJsonObject& result)
    {
        GUserInfo* screen = open(user);
        answer(user->uid(), result);
        return screen;
    }

    ProfileSoc* soc = nullptr;
};
