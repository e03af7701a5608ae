/*
 * Turns socket messages into the state of the one current tournament. "setTournaments" runs
 * through onSetTournaments() and deserialize(), which take the id first, then the dates, the
 * prizes, the status and the top slots. Afterwards clock run-outs recompute the status when a date
 * passes, and "updateJackpot" recomputes the prize totals from the stored weight sum. The joined
 * and entered flags are shared by the replies, the chips account and the notifications, so several
 * paths can switch them.
 */
#include "services/tournament/STournament.h"

#include "core/global/SDate.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// The error code on which both joining and entering open the shop alert; other errors leave the
// state as it is.
constexpr int notEnoughChips = 201;
const QString tournamentFinished = QStringLiteral("tournament finished");

/// A date that cannot be read counts as long past.
qint64 epochMs(const QDateTime& date) { return date.isValid() ? date.toMSecsSinceEpoch() : 0; }

} // namespace

STournament::STournament(Hub& hub)
    : hub_(hub)
    , timerBeginTime_(hub.clock(), tick, 0, this)
    , timerEndTime_(hub.clock(), tick, 0, this)
{
    // The slots are made once and then only changed in place; updateTop() and addPrizeToTop()
    // index them without asking for the count.
    for (int i = 0; i < topSlots; ++i)
        acTop_.append(std::make_shared<TournamentSlot>());

    // The answers end with the service, whichever goes first.
    const QPointer<STournament> self(this);
    // These callbacks are handed to other services, so they hold a QPointer instead of this: once
    // the tournament is destroyed they answer false and 0.
    auto entered = [self] { return self && self->entered(); };
    SGlobal::getInstance().setTournamentEntered(entered);
    SLobby::getInstance().setTournament([self] { return self ? self->id() : 0; }, entered);

    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.addEventListener(
        "setTournaments", this, [this](const SocketEvent& e) { onSetTournaments(e); }, Priority::Highest);
    link.addEventListener(
        "joinTournament", this, [this](const SocketEvent& e) { onJoin(e); }, Priority::Highest);
    link.addEventListener(
        "enterTournament", this, [this](const SocketEvent& e) { onEnter(e); }, Priority::Highest);
    link.addEventListener(
        "leaveTournament", this,
        [this](const SocketEvent& e) {
            if (!e.error)
                setEntered(false);
        },
        Priority::Highest);
    link.addEventListener(
        "tournamentWin", this, [this](const SocketEvent& e) { onResult(e, true); }, Priority::Highest);
    link.addEventListener(
        "tournamentFinished", this, [this](const SocketEvent& e) { onResult(e, false); }, Priority::Highest);
    link.addEventListener(
        "updateJackpot", this, [this](const SocketEvent& e) { setJackpot(payload::toReal(e.param(0))); });
    // Last of all, so that everyone else still sees whether the player was inside.
    link.addEventListener(
        "notification", this, [this](const SocketEvent& e) { onNotification(e); }, Priority::Lowest);
}

STournament::~STournament()
{
    // Both run-outs are scheduled on the hub's clock, which this object does not own.
    hub_.clock().cancel(beginRunOut_);
    hub_.clock().cancel(endRunOut_);
}

void STournament::setId(qint32 v) { assign(id_, v, this, &STournament::idChanged); }

TournamentPrize* STournament::prize(int index) const
{
    return index >= 0 && index < topSlots ? prizes_[std::size_t(index)].get() : nullptr;
}

qint64 STournament::remainingMs(const Timer& countdown)
{
    // A stopped ticker shows 0. A running one with 90 ticks to do and 30 done gives 60 * 1000 =
    // 60000 ms.
    if (!countdown.running())
        return 0;
    return qint64(countdown.repeatCount() - countdown.currentCount()) * countdown.period().count();
}

void STournament::onSetTournaments(const SocketEvent& message)
{
    if (!message.params.isArray())
        return;
    const QJsonArray list = message.params.toArray();
    // Exactly one usable entry makes a current tournament. An empty list, a longer one or a single
    // falsy entry ends in the reset below, with id 0 and both flags off.
    if (list.size() == 1 && payload::truthy(list.at(0))) {
        const QJsonValue tournament = list.at(0);
        // The same id sent again is a refresh: flags and slot rows survive it. For another id the
        // clearing has to come before deserialize(), which marks the prize slots and fills the
        // rows of the new tournament.
        if (payload::toInt32(payload::field(tournament, "id")) != id_) {
            setJoined(false);
            setEntered(false);
            forgetFormerTournament();
        }
        deserialize(tournament);
        // The digits are built from the prizes and their weight sum, so they can only follow
        // deserialize().
        rebuildJackpotDigits();
        updateTournamentMoney();
        return;
    }
    setJoined(false);
    setEntered(false);
    setId(0);
}

void STournament::forgetFormerTournament()
{
    for (const auto& slot : acTop_)
        slot->clear();
    prizes_ = {};
    acPrizes_.clear();
    emit prizesChanged();
}

void STournament::deserialize(const QJsonValue& tournament)
{
    using namespace payload;
    // Watchers of the id react at once, while the rest still tells of the former one.
    setId(toInt32(field(tournament, "id")));
    updateTournamentMoney();

    name_ = toText(field(tournament, "name"));
    fee_ = toInt32(field(tournament, "fee"));
    startMoney_ = toInt32(field(tournament, "startMoney"));
    rejoinFeeRise_ = toReal(field(tournament, "rejoinFeeRise"));
    emit detailsChanged();

    // The texts name UTC wall-clock times; so does each date on its own, whatever
    // offset the device has at that date.
    setBeginTime(SDate::getDateTimezoneOffset(field(tournament, "beginTime")));
    setEndTime(SDate::getDateTimezoneOffset(field(tournament, "endTime")));

    // The prize fields name this read's prizes only; the slots keep their rows.
    prizes_ = {};
    // The first five prizes are shared between prizes_ and this list, so a refreshed total shows
    // in both; later ones are in the list alone.
    std::vector<std::shared_ptr<TournamentPrize>> prizes;
    const QJsonValue list = field(tournament, "prizes");
    for (int i = 0; i < size(list); ++i) {
        auto prize = std::make_shared<TournamentPrize>(at(list, i));
        if (i < topSlots) {
            prizes_[std::size_t(i)] = prize;
            addPrizeToTop(i);
        }
        prizes.push_back(std::move(prize));
    }
    acPrizes_.replaceAll(std::move(prizes));
    // The new prizes have no totals until this has run, so it comes before the signal that makes
    // views read them.
    updatePrizesSum();
    emit prizesChanged();

    // Needs both dates, which is why neither date setter computes the status itself.
    updateStatus();
    setEnabled(truthy(field(tournament, "isActive")));
    updateTop();
}

void STournament::setBeginTime(const QDateTime& date)
{
    beginTime_ = date;
    restartCountdown(timerBeginTime_, beginRunOut_, date);
    emit beginTimeChanged();
}

void STournament::setEndTime(const QDateTime& date)
{
    endTime_ = date;
    restartCountdown(timerEndTime_, endRunOut_, date);
    emit endTimeChanged();
}

// Restarts one date's ticker and its separate run-out. With the date 2500 ms ahead the ticker gets
// 2 ticks and the run-out fires after 2501 ms. With 400 ms ahead there are no ticks, yet the
// run-out is still set. A past or unreadable date leaves both off.
void STournament::restartCountdown(Timer& countdown, Clock::Handle& runOut, const QDateTime& date)
{
    Clock& clock = hub_.clock();
    countdown.reset();
    countdown.setRepeatCount(0);
    // Otherwise the run-out of the replaced date would still fire, and its handle would be lost.
    clock.cancel(runOut);
    runOut = 0;
    const qint64 ahead = epochMs(date) - clock.wallMs();
    if (ahead < 0)
        return;
    const auto ticks = int(ahead / tick.count());
    countdown.setRepeatCount(ticks);
    // A ticker of no ticks would tick for ever.
    if (ticks > 0)
        countdown.start();
    // Both exact dates still belong to the stretch they close.
    runOut = clock.after(Clock::Ms(ahead + 1), this, [this] { updateStatus(); });
}

void STournament::setStatus(const QString& status)
{
    assign(status_, status, this, &STournament::statusChanged);
}

void STournament::updateStatus()
{
    const qint64 now = hub_.clock().wallMs();
    // Both comparisons are strict, so at the exact begin and at the exact end the status is RUN. A
    // begin still ahead wins over an end already past.
    if (epochMs(beginTime_) > now)
        setStatus(BEGIN);
    else if (epochMs(endTime_) < now)
        setStatus(END);
    else
        setStatus(RUN);
}

void STournament::updatePrizesSum()
{
    double sum = 0;
    // Only positive weights enter the sum that totalWith() divides by: weights 50, 30 and 0 give
    // 80.
    for (const auto& prize : acPrizes_)
        if (prize->jackpotWeight() > 0)
            sum += prize->jackpotWeight();
    prizesSum_ = sum;
    refreshTotals();
}

void STournament::addPrizeToTop(int slot)
{
    if (slot >= 0 && slot < topSlots)
        acTop_.at(slot)->markPrize();
}

void STournament::updateTop()
{
    if (id_ == 0 || !topRows_)
        return;
    for (int place = 1; place <= topSlots; ++place) {
        // Places count from 1 and slots from 0, so place 1 goes to slot 0.
        TournamentSlot::Held held = topRows_(id_, place);
        if (held.row && held.player)
            acTop_.at(place - 1)->holdRow(std::move(held));
    }
}

void STournament::setJackpot(double amount)
{
    jackpot_ = amount;
    emit jackpotChanged();
    // The totals depend on the jackpot as well as on the weights, so a new amount has to reach
    // each prize.
    refreshTotals();
    rebuildJackpotDigits();
}

void STournament::refreshTotals()
{
    for (const auto& prize : acPrizes_)
        prize->refreshTotal(jackpot_, prizesSum_);
}

qint32 STournament::allPrizesMoney() const
{
    qint32 sum = 0;
    for (const auto& prize : acPrizes_) {
        const qint32 total = prize->totalWith(jackpot_, prizesSum_);
        // Added as unsigned because signed overflow is undefined behaviour in C++. Totals of zero
        // or less are left out.
        if (total > 0)
            sum = qint32(quint32(sum) + quint32(total));
    }
    return sum;
}

void STournament::rebuildJackpotDigits()
{
    const QString digits = QString::number(allPrizesMoney());
    QStringList cells;
    for (int i = 0; i < digits.size() && i < maxJackpotDigits; ++i)
        cells.append(digits.mid(i, 1));
    // Short amounts are padded on the left: 45 becomes 045.
    while (cells.size() < minJackpotDigits)
        cells.prepend(QStringLiteral("0"));
    // Commas go in from the right, so earlier insertions do not shift the later positions. For
    // 1234567 they land at 4 and then 1, giving 1,234,567; for six digits the loop stops at 0 and
    // no comma leads.
    for (qsizetype at = cells.size() - 3; at > 0; at -= 3)
        cells.insert(at, QStringLiteral(","));
    acJackpot_ = cells;
    emit acJackpotChanged();
}

void STournament::updateTournamentMoney()
{
    MoneyData* account = SLobby::getInstance().moneyData(id_);
    // Without a tournament or an account nothing is known about the entry, so the flags and the
    // own record stay.
    if (id_ == 0 || !account)
        return;
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    own.setTournamentMoney(payload::toInt32(QJsonValue(account->num())));
    own.setTournamentGames(account->entryCount());
    // Chips in the account prove the entry was paid, not that the player is inside, so entered is
    // left alone here. An empty account clears both.
    if (account->num() > 0) {
        setJoined(true);
    } else {
        setJoined(false);
        setEntered(false);
    }
}

void STournament::onJoin(const SocketEvent& reply)
{
    if (reply.error) {
        if (reply.error->codeInt() == notEnoughChips)
            SPopUps::getInstance().alertAndShop();
        return;
    }
    if (reply.result && payload::truthy(*reply.result))
        setJoined(true);
}

void STournament::onEnter(const SocketEvent& reply)
{
    if (reply.error) {
        if (reply.error->codeInt() == notEnoughChips)
            SPopUps::getInstance().alertAndShop();
        return;
    }
    if (reply.result && payload::truthy(*reply.result)) {
        // Being inside implies having joined, so joined is set first and watchers of entered find
        // it true.
        setJoined(true);
        setEntered(true);
    }
}

void STournament::onResult(const SocketEvent& message, bool won)
{
    using namespace payload;
    const qint32 notice = toInt32(message.param(0));
    // The notification service decides whether this notice may be shown; on a refusal no pop-up is
    // made.
    if (!SNotifications::getInstance().show(notice))
        return;
    CC& cc = CC::getInstance();
    const PopUpClass& cls = won ? cc.GroupTournamentWin : cc.GroupTournamentFinished;
    if (!cls)
        return;
    std::shared_ptr<PopUp> popUp = cls.make();
    // The data are in place before the queue can show the pop-up.
    popUp->setProperty("notificationId", notice);
    popUp->setProperty("tournamentName", toText(message.param(2)));
    if (won) {
        // The two amounts are added as doubles and converted once, so the addition itself cannot
        // overflow a qint32.
        popUp->setProperty("money", toInt32(QJsonValue(toReal(message.param(4)) + toReal(message.param(5)))));
        popUp->setProperty("place", toInt32(message.param(6)));
        popUp->setProperty("participantCount", toInt32(message.param(7)));
    } else {
        // The two messages are laid out differently: the place is parameter 3 here but 6 for a
        // win.
        popUp->setProperty("place", toInt32(message.param(3)));
        popUp->setProperty("participantCount", toInt32(message.param(4)));
    }
    SPopUps::getInstance().push(std::move(popUp));
}

void STournament::onNotification(const SocketEvent& message)
{
    if (payload::toText(message.param(0)) != tournamentFinished)
        return;
    // Ends the tournament on the server's word, without waiting for the end date's run-out.
    setStatus(END);
    setEntered(false);
    setJoined(false);
}
