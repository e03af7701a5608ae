#include "screens/social/GInviteFriends.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/popups/MessageBox.h"
#include "core/social/ISoc.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "screens/shell/GroupMain.h"
#include "screens/social/SFriendsToInvite.h"

namespace {
template <class F> void action(const char* where, F&& body) { guarded(Hub::running().clock(), where, body); }
} // namespace

GInviteFriends::GInviteFriends(QString selectedId, QObject* parent)
    : PopUp(parent)
    , selectedId_(std::move(selectedId))
{ }

SFriendsToInvite* GInviteFriends::friends() const { return &SFriendsToInvite::gi(); }

void GInviteFriends::onAddedToStage()
{
    action("GInviteFriends.onAddedToStage", [] { SFriendsToInvite::gi().update(); });
}

void GInviteFriends::search(const QString& text)
{
    action("GInviteFriends.search", [&text] { SFriendsToInvite::gi().setText(text); });
}

void GInviteFriends::tickAll(bool on)
{
    action("GInviteFriends.tickAll", [on] { SFriendsToInvite::gi().setSelected(on); });
}

void GInviteFriends::invite()
{
    action("GInviteFriends.invite", [this] {
        const QString ids = SFriendsToInvite::gi().getIDsString();
        if (ids.isEmpty())
            return;
        AppHost& app = Hub::running().app();
        ISoc& social = app.social();
        if (social.state().state() < SocState::INITIALIZING) {
            // Not started: start it; the invitation is not sent, and the screen goes.
            try {
                social.init(app.parameters());
            } catch (const SocError& error) {
                Hub::running().clock().reportError(QStringLiteral("GInviteFriends.invite"), error.message());
            }
        } else {
            SLocals& texts = SLocals::getInstance();
            QString title = texts.text("socialInviteFriendsTitle");
            title = fillPlaceholders(title, {{QStringLiteral("_gameName"), app.gameName()}});
            social.showInviteFriend(title, texts.text("socialInviteFriendsText"), ids, true);
        }
        close();
    });
}

void GInviteFriends::onClickClose()
{
    action("GInviteFriends.onClickClose", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        close();
    });
}

void GInviteFriends::key(int charCode)
{
    if (charCode == MessageBox::enterKey)
        invite();
    else if (charCode == MessageBox::escapeKey)
        onClickClose();
}

void GInviteFriends::close()
{
    // Emptying the layer closes this screen once more.
    if (std::exchange(closed_, true))
        return;
    if (auto* root = Hub::running().find<GroupMain>())
        root->hidePopUps();
}
