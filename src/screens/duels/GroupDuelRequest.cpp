/*
 * Answers an incoming challenge by accepting, refusing, or refusing and opening a GroupDuelInvite
 * for the same opponent. Accepting locks the buttons and waits for both the reply and the match
 * start; whichever comes first closes the pop-up. A withdrawal that arrives while the pop-up is
 * shown swaps it for a GroupDuelCanceled note. close() drops the listeners named in followed, so a
 * listener for a further message needs its name added there.
 */
#include "screens/duels/GroupDuelRequest.h"

#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "screens/duels/GroupDuelCanceled.h"
#include "screens/duels/GroupDuelInvite.h"

#include <QJsonArray>
#include <QVariantMap>

namespace {
const char* const followed[] = {"gameRequestCanceled", "acceptGameRequest", "startGame"};

void unfollow(const QObject* owner, const char* name)
{
    link().removeEventListener(QString::fromLatin1(name), owner);
}
} // namespace

GroupDuelRequest::GroupDuelRequest(QObject* parent)
    : DuelPopUp(parent)
{ }

GroupDuelRequest::~GroupDuelRequest() = default;

void GroupDuelRequest::shown()
{
    if (closed())
        return;
    // Only while on screen: a withdrawal while it still waits in the queue is not its.
    // Shown again after a stay behind another pop-up, it follows the message once.
    unfollow(this, "gameRequestCanceled");
    link().addEventListener(
        "gameRequestCanceled", this, [this](const SocketEvent&) { onGameRequestCanceled(); });
}

void GroupDuelRequest::accept()
{
    action("GroupDuelRequest.accept", [this] {
        if (!buttonsEnabled_ || !userInfo())
            return;
        play("click");
        if (SLobby::getInstance().userInfo().money() < bet()) {
            close();
            SPopUps::getInstance().alertAndShop();
            return;
        }
        acceptGameRequest();
    });
}

void GroupDuelRequest::acceptGameRequest()
{
    // Locked before the call goes out, so a second tap or key press cannot accept twice or refuse
    // a challenge already accepted.
    assign(buttonsEnabled_, false, this, &GroupDuelRequest::buttonsEnabledChanged);
    SSocketHTTP& server = link();
    server.addEventListener(
        "acceptGameRequest", this, [this](const SocketEvent& e) { onAcceptGameRequest(e); });
    // Registered before the call, since the match may start before the acceptance is answered.
    server.addEventListener("startGame", this, [this](const SocketEvent&) {
        unfollow(this, "startGame");
        close();
    });
    const UserInfoKobb& user = *userInfo();
    const QVariantMap held{{"id", user.uid()}, {"name", user.name()}, {"avatarUrl", user.photo()}};
    server.call(QStringLiteral("acceptGameRequest"), {user.uid()}, false, held);
}

void GroupDuelRequest::onAcceptGameRequest(const SocketEvent& reply)
{
    unfollow(this, "acceptGameRequest");
    if (reply.error)
        unfollow(this, "startGame");
    close();
}

void GroupDuelRequest::refuse()
{
    action("GroupDuelRequest.refuse", [this] {
        if (!buttonsEnabled_ || !userInfo())
            return;
        play("clickCancel");
        // Read before close(), so the refusal does not depend on what the pop-up still holds
        // afterwards.
        const double uid = userInfo()->uid();
        close();
        link().call(QStringLiteral("refuseGameRequest"), {uid});
    });
}

void GroupDuelRequest::onClickButtonChangeBet()
{
    action("GroupDuelRequest.onClickButtonChangeBet", [this] {
        if (!buttonsEnabled_ || !userInfo())
            return;
        close();
        changeBet();
    });
}

// Runs after close() and still reads userInfo(), so closing must leave the opponent in place. The
// old stake is not carried over: the new invite starts at index 0, a stake of 100.
void GroupDuelRequest::changeBet()
{
    link().call(QStringLiteral("refuseGameRequest"), {userInfo()->uid()});
    auto invite = std::make_shared<GroupDuelInvite>();
    invite->setUserInfo(userInfo());
    SPopUps::getInstance().push(invite);
}

void GroupDuelRequest::onGameRequestCanceled()
{
    // Opponent and stake are kept for the note before close() removes the listener that is running
    // this method.
    const std::shared_ptr<UserInfoKobb> user = userInfo();
    const int stake = bet();
    close();
    auto note = std::make_shared<GroupDuelCanceled>();
    note->setUserInfo(user);
    note->setBet(stake);
    SPopUps::getInstance().push(note);
}

void GroupDuelRequest::key(int charCode)
{
    action("GroupDuelRequest.key", [this, charCode] {
        if (!buttonsEnabled_)
            return;
        // No checks of its own for the opponent or the chips: accept() and refuse() make them, as
        // they do for a tap.
        if (charCode == enterKey)
            accept();
        else if (charCode == escapeKey)
            refuse();
    });
}

void GroupDuelRequest::close()
{
    if (closed())
        return;
    // The replies still awaited after an avatar tap find nothing left to close.
    for (const char* name : followed)
        unfollow(this, name);
    leave();
}
