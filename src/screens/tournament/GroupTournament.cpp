/*
 * Shows the running tournament and sends the player's choices to the server. shown() subscribes
 * and fills the texts; a tap disables its button and sends a request, and the reply either
 * refreshes the buttons or closes the pop-up. The tournament's fields are read from the service
 * each time, never kept here apart from the derived texts. close() undoes the subscriptions and
 * sets closed_, after which taps and further closes are ignored.
 */
#include "screens/tournament/GroupTournament.h"

#include "core/Hub.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "services/tournament/STournament.h"

#include <QJsonArray>

#include <cmath>

namespace {

STournament& tournament() { return STournament::getInstance(); }
SSocketHTTP& server() { return SSocketHTTP::getInstance(); }

} // namespace

GroupTournament::GroupTournament(QObject* parent)
    : PopUp(parent)
{ }

GroupTournament::~GroupTournament() = default;

QObject* GroupTournament::tournamentObject() const { return &tournament(); }

template <class F> void GroupTournament::action(const char* where, F&& body)
{
    if (closed_)
        return;
    guarded(Hub::running().clock(), where, body);
}

// A name that yields no text for the language gives an empty caption.
QString GroupTournament::caption() const
{
    return SLocals::getInstance().getFromJSON(tournament().name()).value_or(QString());
}

// The rise is always taken from the base fee, so it does not compound: base 1000, rise 0.1 and 3
// entries give 1300. Base 5, rise 0.5 and 1 entry add 2.5, rounded to 3, which makes 8. A first
// entry costs the base fee.
qint32 GroupTournament::entryFee(qint32 startMoney, double rise, qint32 entries, bool vip)
{
    if (vip)
        return startMoney;
    // Halves round up, as the server counts them.
    return startMoney + qint32(std::floor(double(startMoney) * rise * double(entries) + 0.5));
}

void GroupTournament::shown()
{
    if (closed_)
        return;
    subscribe();
    // Filled at once, so the countdown does not wait for the timer's first tick.
    refreshCountdown();
    refreshButtons();
}

void GroupTournament::subscribe()
{
    // shown() may run more than once; the flag keeps each listener from being added twice.
    if (subscribed_)
        return;
    subscribed_ = true;
    SSocketHTTP& net = server();
    // A refused join closes the pop-up; an accepted one keeps it open with renewed texts, ready
    // for Play.
    net.addEventListener("joinTournament", this, [this](const SocketEvent& e) {
        if (e.error)
            close();
        else
            refreshButtons();
    });
    // The refresh comes before the error test so that Play can be pressed again after a refusal.
    // On success the pop-up makes way for the rooms, if their class is set.
    net.addEventListener("enterTournament", this, [this](const SocketEvent& e) {
        refreshButtons();
        if (e.error)
            return;
        close();
        // The tournament's halls follow from the server once the rooms ask.
        if (const PopUpClass& rooms = CC::getInstance().GroupRooms)
            SPopUps::getInstance().push(rooms.make());
    });
    net.addEventListener("leaveTournament", this, [this](const SocketEvent& e) {
        if (e.error)
            refreshButtons();
        else
            close();
    });
    net.addEventListener("setTournaments", this, [this](const SocketEvent&) { refreshButtons(); });
    // Any of these messages ends the pop-up, and a player still joined is also signed out of the
    // tournament.
    for (const char* news : {"tournamentWin", "tournamentFinished", "notification"})
        net.addEventListener(
            QString::fromLatin1(news), this, [this](const SocketEvent&) { leaveAndClose(); });
    connect(&tournament().timerEndTime(), &Timer::tick, this, &GroupTournament::refreshCountdown);
}

void GroupTournament::refreshCountdown()
{
    // Without a tournament the last countdown stays as it was.
    if (tournament().id() == 0)
        return;
    countdown_.show(STournament::remainingMs(tournament().timerEndTime()));
}

void GroupTournament::refreshButtons()
{
    // Every refresh enables both buttons again, whichever request it answers, and does so even
    // without a tournament.
    joinEnabled_ = true;
    playEnabled_ = true;
    STournament& t = tournament();
    if (t.id() != 0) {
        const UserInfoKobb& own = SLobby::getInstance().userInfo();
        // The games already entered serve as the number of entries that raise the fee.
        const qint32 fee = entryFee(t.startMoney(), t.rejoinFeeRise(), own.tournamentGames(), own.vip());
        startMoney_ = QString::number(fee);
        const SLocals& texts = SLocals::getInstance();
        // No chips means that the entry is still to be paid, so the fee is shown; otherwise the
        // chips are.
        if (own.tournamentMoney() <= 0)
            joinText_
                = fillPlaceholders(texts.text("popUpTournamentFee"), {{QStringLiteral("_fee"), startMoney_}});
        else
            joinText_ = fillPlaceholders(texts.text("popUpTournamentMoney"),
                {{QStringLiteral("_money"), QString::number(own.tournamentMoney())}});
    }
    emit buttonsChanged();
}

void GroupTournament::onClickJoin()
{
    action("GroupTournament.onClickJoin", [this] {
        SSounds::getInstance().play(QStringLiteral("click"));
        // Disabled before the request goes out, so that the view can refuse a second tap while the
        // reply is pending; refreshButtons() enables it again.
        joinEnabled_ = false;
        emit buttonsChanged();
        STournament& t = tournament();
        if (t.id() != 0 && !t.joined())
            server().call(QStringLiteral("joinTournament"), {t.id()});
    });
}

void GroupTournament::onClickPlay()
{
    action("GroupTournament.onClickPlay", [this] {
        playEnabled_ = false;
        emit buttonsChanged();
        SLobby::getInstance().resetHalls();
        STournament& t = tournament();
        // Only a player who has joined and not yet entered sends the request.
        if (t.id() != 0 && t.joined() && !t.entered())
            server().call(QStringLiteral("enterTournament"), {t.id()});
    });
}

// Closes without telling the server, so the player stays in the tournament; onClickClose() is the
// one that leaves it.
void GroupTournament::onClickEnd()
{
    action("GroupTournament.onClickEnd", [this] {
        SSounds::getInstance().play(QStringLiteral("click"));
        close();
    });
}

void GroupTournament::onClickClose()
{
    action("GroupTournament.onClickClose", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        leaveAndClose();
    });
}

void GroupTournament::key(int charCode)
{
    // Enter does nothing here: Join and Play each cost or commit something.
    if (charCode == escapeKey)
        onClickClose();
}

// The player is picked before the pop-up is removed, and the shared pointer keeps the record alive
// for the profile. A slot past the end of the list or without a player still closes the pop-up,
// but opens no profile.
void GroupTournament::onClickAvatar(int slot)
{
    action("GroupTournament.onClickAvatar", [slot] {
        std::shared_ptr<UserInfo> player;
        STournament& t = tournament();
        if (slot < 0)
            player = SLobby::getInstance().userInfoShared();
        else if (slot < t.acTop().count())
            player = t.acTop().at(slot)->player();
        SPopUps::getInstance().removeByClass(CC::getInstance().GroupTournament);
        SSounds::getInstance().play(QStringLiteral("click"));
        if (player)
            SGlobal::getInstance().showUserInfo(player);
    });
}

void GroupTournament::leaveAndClose()
{
    STournament& t = tournament();
    // Testing closed_ here keeps a second call from sending the request again. The reply is not
    // awaited, as close() takes the listener away right after.
    if (!closed_ && t.id() != 0 && t.joined())
        server().call(QStringLiteral("leaveTournament"));
    close();
}

void GroupTournament::close()
{
    if (closed_)
        return;
    // Set before anything is torn down, so a close() reached again from the removal below returns
    // at once.
    closed_ = true;
    SSocketHTTP& net = server();
    // These names must match those added in subscribe(); one left out would keep calling into a
    // closed pop-up.
    for (const char* name : {"joinTournament", "enterTournament", "leaveTournament", "tournamentWin",
             "tournamentFinished", "notification", "setTournaments"})
        net.removeEventListener(QString::fromLatin1(name), this);
    disconnect(&tournament().timerEndTime(), nullptr, this, nullptr);
    SPopUps::getInstance().remove(this);
}
