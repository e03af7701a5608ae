/*
 * Ends the full-size profile through the base class's one-shot close(), which calls back into
 * leave() here, and offers an invitation first to the application and then to the social network.
 */
#include "screens/profile/GUserInfo.h"

#include "core/AppHost.h"
#include "core/social/ISoc.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "screens/shell/GroupMain.h"

void GUserInfo::onClickClose()
{
    action("GUserInfo.onClickClose", [this] { close(); });
}

// After close() the body works with locals and running services, not with members. An answer from
// the application ends the tap; otherwise a network that has not begun initializing is just
// started, without showInviteFriend being called on it.
void GUserInfo::onClickInviteFriends()
{
    action("GUserInfo.onClickInviteFriends", [this] {
        play("click");
        close();
        AppHost& app = Hub::running().app();
        const SLocals& texts = SLocals::getInstance();
        QString title = texts.text("socialInviteFriendsTitle");
        title = fillPlaceholders(title, {{QStringLiteral("_gameName"), app.gameName()}});
        const QString text = texts.text("socialInviteFriendsText");
        // The invitation's title goes first, to the application and to the network alike.
        if (app.showInviteFriend(title, text, QString()).has_value())
            return;
        ISoc& social = app.social();
        if (social.state().state() < SocState::INITIALIZING)
            social.init(app.parameters());
        else
            social.showInviteFriend(title, text, QString());
    });
}

void GUserInfo::leave()
{
    if (GroupMain* root = Hub::running().find<GroupMain>())
        root->hideUserInfo();
}
