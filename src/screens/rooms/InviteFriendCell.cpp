#include "screens/rooms/InviteFriendCell.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"

InviteFriendCell::InviteFriendCell(QObject* parent)
    : InvitableFriendCard(period, parent)
{
    ISoc& social = SSocials::getInstance();
    if (!social.arInvitableFriendsUserInfo().empty())
        showNext();
    // A list that was empty may fill later; the cell then shows its first friend.
    social.addEventListener(SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO, this, [this](const SocEvent&) {
        if (!shown())
            showNext();
    });
}

void InviteFriendCell::invite()
{
    guarded(Hub::running().clock(), "InviteFriendCell.invite", [this] {
        if (!shown())
            return;
        SSounds::getInstance().play(QStringLiteral("click"));
        SLocals& texts = SLocals::getInstance();
        QString title = texts.text("socialInviteFriendsTitle");
        title = fillPlaceholders(title, {{QStringLiteral("_gameName"), Hub::running().app().gameName()}});
        // Straight to the network's own dialog, for this one friend.
        SSocials::getInstance().showInviteFriend(
            texts.text("socialInviteFriendsText"), title, shown()->socId(), true);
    });
}
