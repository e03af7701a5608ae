#include "screens/tops/TopInviteCard.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"

TopInviteCard::TopInviteCard(QObject* parent)
    : InvitableFriendCard(period, parent)
{
    ISoc& social = SSocials::getInstance();
    showNext();
    if (!social.arInvitableFriendsUserInfo().empty()) {
        showNext();
        return;
    }
    // Until the connector knows its friends, each of its readings moves the card on.
    social.addEventListener(
        SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO, this, [this](const SocEvent&) { showNext(); });
}

void TopInviteCard::invite()
{
    guarded(Hub::running().clock(), "TopInviteCard.invite", [this] {
        AppHost& app = Hub::running().app();
        SLocals& texts = SLocals::getInstance();
        QString title = texts.text("socialInviteFriendsTitle");
        title = fillPlaceholders(title, {{QStringLiteral("_gameName"), app.gameName()}});
        // The card may be gone once the screen's layer is emptied: read it first.
        const QString friendId = shown() ? shown()->socId() : QString();
        app.showInviteFriend(title, texts.text("socialInviteFriendsText"), friendId);
    });
}
