#pragma once

#include "core/popups/PopUpsFixture.h"
#include "core/records/SLobby.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/social/Soc.h"
#include "services/rooms/SHalls.h"
#include "services/rooms/STables.h"
#include "services/tournament/STournament.h"

#include <QJsonObject>

/// A social network that only notes the invitations asked of it.
class InvitingSoc : public Soc {
public:
    explicit InvitingSoc(Platform& platform)
        : Soc(platform.clock(), platform.device())
    { }
    QString name() const override { return QStringLiteral("FB"); }
    bool showInviteFriend(
        const QString& message, const QString& title, const QString& recipients, bool skipGameScreen) override
    {
        invitations << QStringList{message, title, recipients, skipGameScreen ? "direct" : "own screen"};
        return true;
    }
    QList<QStringList> invitations;
};

/// A logged-in client with the halls and tables services made in their order, the
/// registry's stand-ins for the pop-ups, and a scripted server that knows four halls:
/// 100, 500, the VIP hall of 50,000 and the all-in hall of 20,000, sent out of order.
class RoomsTest : public PopUpsTest {
protected:
    static constexpr int hall100 = 1;
    static constexpr int hall500 = 2;
    static constexpr int hallAllIn = 6;
    static constexpr int hallVIP = 5;
    static constexpr double ownUid = 7;

    RoomsTest()
    {
        auto network = std::make_unique<InvitingSoc>(client.platform());
        social = network.get();
        client.app().setSocial(std::move(network));
        SHalls::getInstance();
        STables::getInstance();
        STournament::getInstance();
        login(ownUid);
    }

    InvitingSoc* social = nullptr;

    SHalls& halls() { return SHalls::getInstance(); }
    STables& tables() { return STables::getInstance(); }
    UserInfoKobb& own() { return SLobby::getInstance().userInfo(); }

    static QJsonObject hall(int id, double bet, bool vip = false, bool allIn = false)
    {
        return {{"id", id}, {"bet", bet}, {"forVipOnly", vip}, {"timer", 45}, {"allIn", allIn}};
    }
    void sendHalls()
    {
        client.message("setHalls",
            {hall(hallVIP, 50000, true), hall(hall500, 500), hall(hallAllIn, 20000, false, true),
                hall(hall100, 100)});
    }
    /// The server lets the player into the hall the last "enterHall" asked for.
    void acceptEntry() { client.reply(client.last("enterHall"), true); }
    /// Halls known and the lowest-stake one entered.
    void enterDefault()
    {
        sendHalls();
        halls().enterDefaltHall();
        acceptEntry();
    }
    static QJsonObject owner(double uid, const QString& name, bool vip = false)
    {
        return {{"id", uid}, {"name", name},
            {"avatarUrl", "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png"},
            {"socialId", "FB" + QString::number(uid)}, {"vip", vip}};
    }
    /// The kinds of the table rows, in order: markers by name, owners by uid.
    QStringList rows()
    {
        QStringList out;
        for (const auto& row : tables().acTables()) {
            if (auto* marker = qobject_cast<TableMarker*>(row.get()))
                out << marker->kind();
            else if (auto* user = qobject_cast<UserInfoKobb*>(row.get()))
                out << QString::number(user->uid());
        }
        return out;
    }
    void addInvitableFriend(const QString& name = QStringLiteral("Fiona"), const QString& socialId = "FB900")
    {
        social->arInvitableFriendsUserInfo().append(
            std::make_shared<UserInfoKobb>(0, name, QString(), socialId));
    }
    /// Makes the call and answers it at once.
    void callAndReply(const QString& method, const QJsonArray& params, const QJsonValue& result)
    {
        link().call(method, params);
        client.reply(client.last(method), result);
    }
    void callAndRefuse(const QString& method, const QJsonArray& params, int code)
    {
        link().call(method, params);
        client.refuse(client.last(method), code);
    }
    /// The pop-up on screen once the queue has moved on.
    PopUp* onScreen()
    {
        client.advance(SPopUps::nextAfterRemoval);
        return popUps().selectedItemObject();
    }
};
