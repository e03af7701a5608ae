/*
 * Holds the challenger until the answer comes, and tells the server when the wait is given up. A
 * refusal or a match start goes through answered(), which marks the challenge as settled;
 * cancelling, a key press or the opponent going offline goes straight to close(), which then sends
 * cancelGameRequest.
 */
#include "screens/duels/GroupDuelWaiting.h"

#include "core/link/SSocketHTTP.h"

namespace {
const char* const followed[] = {"gameRequestRefused", "startGame"};
} // namespace

GroupDuelWaiting::GroupDuelWaiting(QObject* parent)
    : DuelPopUp(parent)
{ }

GroupDuelWaiting::~GroupDuelWaiting() = default;

void GroupDuelWaiting::addEventListeners()
{
    if (closed())
        return;
    for (const char* name : followed)
        link().addEventListener(QString::fromLatin1(name), this, [this](const SocketEvent&) { answered(); });
    if (!userInfo())
        return;
    UserInfoKobb* user = userInfo().get();
    onlineWatch_ = connect(user, &UserInfoKobb::onlineChanged, this, [this, user] {
        if (!user->online())
            close();
    });
    // Someone already offline sends no further change, so the present state is checked once the
    // watch is set.
    if (!user->online())
        close();
}

void GroupDuelWaiting::answered()
{
    // Whichever challenge the message is about: the wait is over either way.
    doNotCancelGameRequest_ = true;
    close();
}

void GroupDuelWaiting::onClickCancel()
{
    action("GroupDuelWaiting.onClickCancel", [this] {
        play("clickCancel");
        close();
    });
}

void GroupDuelWaiting::key(int charCode)
{
    action("GroupDuelWaiting.key", [this, charCode] {
        if (charCode == enterKey) {
            play("click");
            close();
        } else if (charCode == escapeKey) {
            play("clickCancel");
            close();
        }
    });
}

void GroupDuelWaiting::close()
{
    // Also keeps a second close() from sending the cancellation twice.
    if (closed())
        return;
    for (const char* name : followed)
        link().removeEventListener(QString::fromLatin1(name), this);
    disconnect(onlineWatch_);
    leave();
    if (!doNotCancelGameRequest_)
        link().call(QStringLiteral("cancelGameRequest"));
}
