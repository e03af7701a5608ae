/*
 * Runs the lobby menu: button taps are passed on to the application, the lobby's host or the
 * services, each inside action(), which guards the call under its name. Server settings flow
 * through onUpdateSettings() into setPromotion(), which signals only real changes. The reminder
 * blinks the play button when the menu is shown and on later timer ticks. initialize() has to run
 * first, because it makes both the settings subscription and the timer connection.
 */
#include "screens/lobby/GLobbyMenu.h"

#include "core/AppHost.h"
#include "core/Browser.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/social/ISoc.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "screens/lobby/LobbyHost.h"
#include "services/economy/SQuests.h"
#include "skins/lobby/PromoSkins.h"

GLobbyMenu::GLobbyMenu(Hub& hub, QObject* parent)
    : QObject(parent)
    , hub_(hub)
    , buttonPlayFlashTimer_(hub.clock(), buttonPlayFlashPeriod, 0, this)
{ }

void GLobbyMenu::initialize()
{
    link().addEventListener(QStringLiteral("updateSettings"), this,
        [this](const SocketEvent& message) { onUpdateSettings(message); });
    // The timer is not stopped when the player leaves the lobby, so each tick checks the state and
    // does nothing elsewhere.
    connect(&buttonPlayFlashTimer_, &Timer::tick, this, [this] {
        if (SGlobal::getInstance().state() == SGlobal::LOBBY)
            FlashButtonPlay();
    });
}

void GLobbyMenu::shown()
{
    FlashButtonPlay();
    // Restarting moves the next reminder to 60 s from now; otherwise a tick already due could
    // follow closely on the blink above.
    buttonPlayFlashTimer_.restart();
}

void GLobbyMenu::FlashButtonPlay()
{
    // The pointer is empty before the layout supplies the button and again after the button is
    // destroyed, so it is tested before the property is read.
    if (!buttonPlay_ || !buttonPlay_->property("visible").toBool())
        return;
    // The reminder would only distract from the rooms the player is already choosing.
    if (SPopUps::getInstance().hasClass(CC::getInstance().GroupRooms))
        return;
    filters_.flashAlpha(buttonPlay_, buttonPlayBlinks);
}

void GLobbyMenu::setButtonPlay(QObject* button)
{
    if (buttonPlay_ == button)
        return;
    buttonPlay_ = button;
    emit buttonPlayChanged();
}

bool GLobbyMenu::isClassName(const QString& name) { return PromoSkins::isClassName(name); }

void GLobbyMenu::onUpdateSettings(const SocketEvent& message)
{
    // Once the player has followed the promotion, it stays as it was for the run.
    if (crosspromoClicked_)
        return;
    // Work is done on copies, so a setting the message does not mention keeps its current value
    // and the view gets at most one signal.
    QString image = crosspromo_image_;
    QString address = crosspromo_android_url_;
    for (int i = 0; i < payload::size(message.params); ++i) {
        const QJsonValue entry = message.param(i);
        const QString name = payload::toText(payload::field(entry, QStringLiteral("name")));
        const QString value = payload::toText(payload::field(entry, QStringLiteral("value")));
        if (name == QLatin1String("crosspromo_image")) {
            // A skin the program does not have withdraws the promotion altogether.
            if (value.isEmpty() || !isClassName(value)) {
                // Leaving the loop matters: a later address entry would otherwise bring the
                // promotion back. For example, an address entry followed by an image entry with an
                // empty value ends with no address and the image as it was.
                address.clear();
                break;
            }
            image = value;
        } else if (name == QLatin1String("crosspromo_android_url")) {
            if (value.isEmpty()) {
                // An empty address also ends the reading, and the image returns to the default
                // whatever an earlier entry chose.
                address.clear();
                image = DEFAULT_IMAGE;
                break;
            }
            address = value;
        }
    }
    setPromotion(image, address);
}

void GLobbyMenu::setPromotion(const QString& image, const QString& address)
{
    // Image and address are compared and signalled together, so the view never sees a new image
    // with the old address.
    if (image == crosspromo_image_ && address == crosspromo_android_url_)
        return;
    crosspromo_image_ = image;
    crosspromo_android_url_ = address;
    emit promotionChanged();
}

// The header only declares this template; its body is here, so only this source file can use it.
template <class F> void GLobbyMenu::action(const char* where, F&& body)
{
    guarded(hub_.clock(), where, std::forward<F>(body));
}

void GLobbyMenu::onClickButtonLottery()
{
    action("GLobbyMenu.onClickButtonLottery", [this] { hub_.app().showLottery(); });
}

void GLobbyMenu::onClickButtonFacebook()
{
    action("GLobbyMenu.onClickButtonFacebook", [this] {
        if (LobbyHost* host = lobbyHost())
            host->loginFB();
    });
}

void GLobbyMenu::onClickButtonInviteFriend()
{
    action("GLobbyMenu.onClickButtonInviteFriend", [this] {
        // The click is recorded before any attempt to invite, so it counts whichever way the
        // invitation goes.
        assign(inviteFriendClicked_, true, this, &GLobbyMenu::inviteFriendClickedChanged);
        const SLocals& texts = SLocals::getInstance();
        QString title = texts.text("socialInviteFriendsTitle");
        title = fillPlaceholders(title, {{QStringLiteral("_gameName"), hub_.app().gameName()}});
        const QString text = texts.text("socialInviteFriendsText");
        // The invitation's title goes first, to the application and to the network alike.
        if (hub_.app().showInviteFriend(title, text, QString()).has_value())
            return;
        ISoc& social = hub_.app().social();
        // This relies on the order of the SocState values: below INITIALIZING the tap asks the
        // network to start instead of passing it the invitation.
        if (social.state().state() < SocState::INITIALIZING)
            social.init(hub_.app().parameters());
        else
            social.showInviteFriend(title, text, QString());
    });
}

void GLobbyMenu::onClickButtonPlay()
{
    action("GLobbyMenu.onClickButtonPlay", [] { SPopUps::getInstance().pushGroupRooms(); });
}

void GLobbyMenu::onClickButtonCrossPromo()
{
    action("GLobbyMenu.onClickButtonCrossPromo", [this] {
        // Set before the address is opened; from then on onUpdateSettings() ignores new settings.
        assign(crosspromoClicked_, true, this, &GLobbyMenu::crosspromoClickedChanged);
        // The address comes from the server: only web and store addresses are opened.
        openExternal(hub_.platform().device(), crosspromo_android_url_);
    });
}

void GLobbyMenu::onClickButtonTournament()
{
    action("GLobbyMenu.onClickButtonTournament", [] { SLobby::getInstance().showTournament(); });
}

void GLobbyMenu::onClickButtonPlaySingle()
{
    action("GLobbyMenu.onClickButtonPlaySingle", [this] { hub_.app().showSingleGame(); });
}

void GLobbyMenu::onClickButtonQuests()
{
    action("GLobbyMenu.onClickButtonQuests", [this] {
        // Without an authorised connection the tap does nothing, and the mark for new quests
        // stays.
        if (!link().connectedAndAuth())
            return;
        SQuests::getInstance().setIsNew(false);
        if (LobbyHost* host = lobbyHost())
            host->showQuests(QStringLiteral("set"));
    });
}

void GLobbyMenu::onClickButtonTops()
{
    action("GLobbyMenu.onClickButtonTops", [this] {
        if (LobbyHost* host = lobbyHost())
            host->showTops();
    });
}
