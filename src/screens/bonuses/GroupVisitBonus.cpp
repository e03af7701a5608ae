/*
 * Handles the tap that closes the paid ladder and opens the friend invitation, and confirms the
 * notice on whichever path the pop-up closes.
 */
#include "screens/bonuses/GroupVisitBonus.h"

#include "core/AppHost.h"
#include "core/popups/SNotifications.h"
#include "core/social/ISoc.h"
#include "core/social/SocState.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"

void GroupVisitBonus::onClickBody()
{
    action("GroupVisitBonus.onClickBody", [this] {
        play("click");
        close();
        AppHost& app = Hub::running().app();
        ISoc& social = app.social();
        // The pop-up is already closed by now; below INITIALIZING the tap does nothing more.
        if (social.state().state() < SocState::INITIALIZING)
            return;
        const SLocals& texts = SLocals::getInstance();
        const QString title = fillPlaceholders(
            texts.text("socialInviteFriendsTitle"), {{QStringLiteral("_gameName"), app.gameName()}});
        social.showInviteFriend(title, texts.text("socialInviteFriendsText"), QStringLiteral("all"));
    });
}

void GroupVisitBonus::close()
{
    // Keeps a second close from confirming the notice again. The base close sets the flag, so it
    // has to come last.
    if (closed())
        return;
    if (notificationId_ >= 0)
        SNotifications::getInstance().confirm(notificationId_);
    VisitBonusPopUp::close();
}
