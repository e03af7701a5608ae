/*
 * Runs the end-of-match pop-up from the stored result to the way back to the lobby. shown picks
 * the title and sound, and each tap or key passes through action, which drops input once closed_
 * is set. close does the leaving: it confirms the notice, removes the pop-up and, if the match is
 * still the current one, resets the state and may lead on to the rooms or an offer. A handler that
 * opens something of its own sets dontShowRooms_ first, because close reads it.
 */
#include "screens/game/GroupGameResult.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "services/economy/SBanners.h"
#include "services/match/SGame.h"
#include "services/rooms/SHalls.h"
#include "services/rooms/STables.h"
#include "services/tournament/STournament.h"

namespace {

void play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }

QString text(const char* key) { return SLocals::getInstance().text(key); }

/// The score placeholders of the win post, in the order they are replaced.
void replacePoints(QString& text, qint32 own, qint32 opponent)
{
    // The word for points is asked for once per score, since its form can depend on the number.
    const SLocals& locals = SLocals::getInstance();
    text = fillPlaceholders(text,
        {{QStringLiteral("_numPoints"), QString::number(own)},
            {QStringLiteral("_points"), locals.suffix(QStringLiteral("point"), own)},
            {QStringLiteral("_numLoserPoints"), QString::number(opponent)},
            {QStringLiteral("_loserPoints"), locals.suffix(QStringLiteral("point"), opponent)}});
}

// Does nothing when the registry holds no class for the rooms.
void pushRooms()
{
    if (const PopUpClass& rooms = CC::getInstance().GroupRooms)
        SPopUps::getInstance().push(rooms.make());
}

} // namespace

GroupGameResult::GroupGameResult()
{
    // Hidden until its turn in the queue has come and it has settled there.
    setVisible(false);
}

GroupGameResult::~GroupGameResult() = default;

// The flag is tested on entry only, so a body may call close() and carry on, as key does when it
// posts after closing.
template <class F> void GroupGameResult::action(const char* where, F&& body)
{
    // Once closed it answers nothing: a second tap on the way out is no second choice.
    if (closed_)
        return;
    guarded(Hub::running().clock(), where, std::forward<F>(body));
}

void GroupGameResult::fill(const GameResult& result) { result_ = result; }

// A negative status on either side rules a block out. Otherwise one side with status 1 and points
// other than 0 is enough: status 1 with 12 points against status 0 gives true, while status 1 with
// 0 points against status 0 gives false.
bool GroupGameResult::blocked() const
{
    const ResultSide& a = result_.opponent;
    const ResultSide& b = result_.self;
    return a.status >= 0 && b.status >= 0
        && ((a.status == 1 && a.points != 0) || (b.status == 1 && b.points != 0));
}

// The player pointer is tested before its name is read, as a result may come without an opponent.
// A blocked match can be posted too if its status is "win".
bool GroupGameResult::canPost() const
{
    return result_.self.money > 0 && result_.status == QLatin1String("win") && result_.opponent.player
        && !result_.opponent.player->name().isEmpty();
}

void GroupGameResult::shown()
{
    Hub::running().clock().after(visibleAfter, this, [this] { setVisible(true); });
    // Tested before the status, so a blocked match gets its own title whatever result_.status
    // says. Its sound follows the own side's status instead.
    if (blocked()) {
        labelTitle_ = text("dominoFinBlock");
        play(result_.self.status == 1 ? "win" : "loose");
    } else if (result_.status == QLatin1String("win")) {
        labelTitle_ = text("popUpGameResultTitleWin");
        play("win");
    } else if (result_.status == QLatin1String("lost")) {
        labelTitle_ = text("popUpGameResultTitleLost");
        play("loose");
    } else {
        // Any status other than "win" and "lost" ends up here, an empty one included.
        labelTitle_ = text("popUpGameResultTitleDuce");
        play("duce");
    }
    emit labelTitleChanged();
    SBanners::getInstance().next(
        STournament::getInstance().entered() ? Banner::EVENT_TOURNAMENT_GAME_OVER : Banner::EVENT_GAME_OVER);
    banner_.watch();
}

void GroupGameResult::close()
{
    // Sets the flag and reads its old value in one step, so a repeated call neither confirms the
    // notice twice nor sends a second enterHall.
    if (std::exchange(closed_, true))
        return;
    SNotifications::getInstance().confirm(result_.notificationId);
    // result_ and dontShowRooms_ are still read below, so the pop-up must outlive this call.
    SPopUps::getInstance().remove(this);
    // A result for a match that is no longer current is only acknowledged and taken away; the
    // state of whatever runs now stays as it is.
    if (result_.gameId != SGame::getInstance().id())
        return;
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    STables::getInstance().setState(STables::NO);
    SHalls& halls = SHalls::getInstance();
    // With no halls listed there is nothing to enter and no rooms are offered, but the cross
    // promotion below still gets its call.
    if (!halls.acHalls().empty()) {
        if (halls.state() == SHalls::NO)
            link().call(QStringLiteral("enterHall"), QJsonArray{halls.acHalls().at(0)->id()});
        if (!dontShowRooms_)
            backToRooms();
    }
    Hub::running().app().showCrossPromo();
}

void GroupGameResult::backToRooms()
{
    // This is the player's balance now, not the sum in the result: 799 chips lead to the
    // invitation offer, 800 go on to the VIP banner or the rooms.
    if (SLobby::getInstance().userInfo().money() < fewChips) {
        showPromotion();
        return;
    }
    if (!Hub::running().app().showBannerVIP())
        pushRooms();
}

// Both buttons end in pushRooms, so the player reaches the rooms either way. The callbacks capture
// nothing of this pop-up, which close has already removed by the time they run.
void GroupGameResult::showPromotion()
{
    DialogOptions options;
    options.title = text("promo1Title");
    options.labelOk = text("promo1button");
    options.onOk = [] {
        AppHost& app = Hub::running().app();
        QString title = text("socialInviteFriendsTitle");
        title = fillPlaceholders(title, {{QStringLiteral("_gameName"), app.gameName()}});
        const QString message = text("socialInviteFriendsText");
        // The social service is the fallback for a host that returns no value; any value it does
        // return, whatever it holds, ends the matter here.
        if (!app.showInviteFriend(title, message, QString()).has_value())
            SSocials::getInstance().showInviteFriend(title, message);
        pushRooms();
    };
    options.onCancel = [] { pushRooms(); };
    auto box
        = SPopUps::getInstance().dialog(CC::getInstance().GroupPopUp, text("promo1Text"), std::move(options));
    // The dialog may come back null, and then there is nothing to dress.
    if (box) {
        box->setImageRight(QStringLiteral("MCInviteFriendsPopUpImage"));
        box->setFontSize(promotionFontSize);
    }
}

QString GroupGameResult::postMessage() const
{
    const QString& gameName = Hub::running().app().gameName();
    const SLocals& locals = SLocals::getInstance();
    // The sum reported for this match, not the player's balance.
    const double money = result_.self.money;
    QString message = text("socialPostWinGame");
    message = fillPlaceholders(message,
        {{QStringLiteral("_name"), result_.opponent.player ? result_.opponent.player->name() : QString()},
            {QStringLiteral("_num"), payload::numberText(money)},
            {QStringLiteral("_chips"), locals.suffix(QStringLiteral("chip"), money)},
            {QStringLiteral("_gameName"), gameName}});
    replacePoints(message, result_.self.points, result_.opponent.points);
    return message;
}

QString GroupGameResult::postDescription() const
{
    QString description;
    // Only a score above 0 uses the text with points: 35 to 10 names both scores, while 0 takes
    // the plain description. The game's name is filled into either one.
    if (result_.self.points > 0) {
        description = text("wallPostDescriptionWinGame");
        replacePoints(description, result_.self.points, result_.opponent.points);
    } else {
        description = text("wallPostDescription");
    }
    description
        = fillPlaceholders(description, {{QStringLiteral("_gameName"), Hub::running().app().gameName()}});
    return description;
}

void GroupGameResult::post()
{
    // Checked again because the enter key comes here on any win, without the share button that
    // canPost governs. A win with 0 money posts nothing.
    if (!canPost())
        return;
    AppHost& app = Hub::running().app();
    SSocials::getInstance().wallPost(postMessage(), app.postIconWinGame(), text("socialPostConfirm"),
        app.appURL(), app.gameName(), postDescription());
}

void GroupGameResult::onClickClose()
{
    action("GroupGameResult.onClickClose", [this] {
        play("clickCancel");
        close();
    });
}

void GroupGameResult::onClickOk()
{
    action("GroupGameResult.onClickOk", [this] {
        play("click");
        close();
    });
}

void GroupGameResult::onClickPost()
{
    action("GroupGameResult.onClickPost", [this] {
        play("click");
        post();
        close();
    });
}

void GroupGameResult::onClickAvatar0()
{
    action("GroupGameResult.onClickAvatar0", [this] {
        play("click");
        // Must be set before close(), which would otherwise open the rooms or an offer along with
        // the player's card.
        dontShowRooms_ = true;
        // Taken before close() so that the player is held independently of the pop-up.
        const auto opponent = result_.opponent.player;
        close();
        SGlobal::getInstance().showUserInfo(opponent);
    });
}

// Keeps the same order as onClickAvatar0: flag, copy, close, then the card, which so opens after
// the return to the lobby.
void GroupGameResult::onClickAvatar1()
{
    action("GroupGameResult.onClickAvatar1", [this] {
        play("click");
        dontShowRooms_ = true;
        const auto self = result_.self.player;
        close();
        SGlobal::getInstance().showUserInfo(self);
    });
}

void GroupGameResult::onClickBanner()
{
    action("GroupGameResult.onClickBanner", [this] {
        play("click");
        // What these offers open must stay on screen: no rooms or offer after closing.
        if (const std::shared_ptr<Banner>& banner = SBanners::getInstance().selectedItem()) {
            // Other kinds of offer leave the flag as it was, so the rooms may still follow them.
            const qint32 type = banner->type();
            dontShowRooms_ = dontShowRooms_ || type == Banner::SINGLE_GAME || type == Banner::LOTTERY
                || type == Banner::TOURNAMENT;
        }
        // Closing first returns a current match to the lobby, so that what the offer
        // opens comes after it and stays.
        close();
        banner_.onClick();
    });
}

void GroupGameResult::key(int charCode)
{
    action("GroupGameResult.key", [this, charCode] {
        if (charCode == MessageBox::escapeKey) {
            play("clickCancel");
            close();
        } else if (charCode == MessageBox::enterKey) {
            play("click");
            close();
            // Enter both closes and shares a win, and escape never shares. Posting after close()
            // works because post reads result_, which close leaves as it is.
            if (result_.status == QLatin1String("win"))
                post();
        }
    });
}
