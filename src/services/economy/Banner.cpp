/*
 * Decides whether a server offer fits the moment, which line it shows and where a tap leads. The
 * fields are read once at construction, while the language, the player's VIP state and the
 * tournament are looked up at each call, so the answers can change during the banner's life.
 */
#include "services/economy/Banner.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/link/Payload.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "services/economy/SProducts.h"
#include "services/tournament/STournament.h"

Banner::Banner(const QJsonValue& object)
    : text_(payload::toText(payload::field(object, QStringLiteral("text"))))
    , type_(payload::toInt32(payload::field(object, QStringLiteral("type"))))
    , eventType_(payload::toInt32(payload::field(object, QStringLiteral("eventType"))))
    , info_(payload::toText(payload::field(object, QStringLiteral("info"))))
{ }

std::optional<QString> Banner::line() const
{
    const std::optional<QString> chosen = SLocals::getInstance().getFromJSON(text_);
    if (!chosen)
        return std::nullopt;
    // The chosen text is itself JSON: ["Play now","Win"] gives "Play now". Text that does not
    // parse, is no array or is an empty one gives no line.
    const std::optional<QJsonValue> lines = payload::parse(chosen->toUtf8());
    if (!lines || !lines->isArray() || payload::size(*lines) == 0)
        return std::nullopt;
    return payload::toText(payload::at(*lines, 0));
}

bool Banner::isRequired(qint32 event) const
{
    // The event must match before the kind is looked at.
    if (eventType_ != event)
        return false;
    if (type_ == VIP)
        return !SLobby::getInstance().userInfo().vip();
    if (type_ == TOURNAMENT) {
        // The offer would lead to a pop-up that is already queued.
        if (SPopUps::getInstance().hasClass(CC::getInstance().GroupTournament))
            return false;
        const STournament& tournament = STournament::getInstance();
        return tournament.id() != 0 && tournament.enabled();
    }
    // Other kinds have no condition beyond the event, including those for which doEvent() does
    // nothing.
    return true;
}

void Banner::doEvent() const
{
    AppHost& app = Hub::running().app();
    switch (type_) {
    case VIP:
        SProducts::getInstance().showShop(SProducts::vipTab);
        break;
    case INVITE_FRIENDS: {
        ISoc& social = SSocials::getInstance();
        // While the social network is not yet initializing, the tap only starts it and shows no
        // invitation; a tap in a later state opens the dialog.
        if (social.state().state() < SocState::INITIALIZING) {
            social.init(app.parameters());
            break;
        }
        const SLocals& texts = SLocals::getInstance();
        QString title = texts.text("socialInviteFriendsTitle");
        title = fillPlaceholders(title, {{QStringLiteral("_gameName"), app.gameName()}});
        social.showInviteFriend(title, texts.text("socialInviteFriendsText"), QStringLiteral("all"));
        break;
    }
    case LOTTERY:
        app.showLottery();
        break;
    case SINGLE_GAME:
        app.showSingleGame();
        break;
    case TOURNAMENT:
        SLobby::getInstance().showTournament();
        break;
    default:
        break;
    }
}
