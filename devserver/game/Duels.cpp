/*
 * Carries a challenge from one player to another until it becomes a match or is dropped. Four
 * registered methods work on out_, which holds at most one entry per challenger: requestGame fills
 * it, and an answer, a cancellation or the start of a match empties it. No chips are set aside
 * while a challenge waits, so balances and running games are checked at the request and again when
 * it is taken up. Matches start through play, which first clears both players' challenges and
 * seats.
 */
#include "game/Duels.h"

#include "game/House.h"
#include "game/Lobby.h"

namespace devserver {

namespace {

/// A house player thinks over a challenge as long as over a move.
std::chrono::milliseconds housePause(const HousePace& pace, QRandomGenerator64& random)
{
    // bounded leaves out its upper end, so the added 1 lets moveHigh itself be drawn; a pace of
    // 800 to 800 gives 800.
    return std::chrono::milliseconds(
        random.bounded(qint64(pace.moveLow.count()), qint64(pace.moveHigh.count()) + 1));
}

} // namespace

Duels::Duels(Dispatcher& dispatcher, World& world, Scheduler& scheduler, Referee& referee, Rooms& rooms,
    HousePace pace)
    : world_(world)
    , scheduler_(scheduler)
    , referee_(referee)
    , rooms_(rooms)
    , pace_(pace)
{
    using Access = Dispatcher::Access;
    dispatcher.on(QStringLiteral("requestGame"), Access::Player,
        [this](Context& context, const QJsonArray& params) { return request(*context.player, params); });
    dispatcher.on(QStringLiteral("acceptGameRequest"), Access::Player,
        [this](Context& context, const QJsonArray& params) { return accept(*context.player, params); });
    dispatcher.on(QStringLiteral("refuseGameRequest"), Access::Player,
        [this](Context& context, const QJsonArray& params) { return refuse(*context.player, params); });
    dispatcher.on(QStringLiteral("cancelGameRequest"), Access::Player,
        [this](Context& context, const QJsonArray&) { return cancel(*context.player); });
}

Duels::~Duels()
{
    // The scheduled answers capture this, so those still waiting are cancelled before the object
    // goes.
    for (const auto& [challenger, challenge] : out_)
        scheduler_.cancel(challenge.houseAnswer);
}

double Duels::pending(qint64 challenger, qint64 target) const
{
    // The target has to match as well: once a challenger turns to somebody else, the earlier
    // target finds 0 here. 0 can stand for none because request refuses stakes that are not above
    // zero.
    const auto found = out_.find(challenger);
    return found != out_.end() && found->second.target == target ? found->second.bet : 0;
}

QJsonArray Duels::named(const Player& player, double bet) const
{
    const QJsonObject profile = LobbyNews::profile(player);
    return {profile.value("id"), profile.value("name"), profile.value("avatarUrl"), bet};
}

bool Duels::free(qint64 playerId) const { return referee_.gameOf(playerId) == nullptr; }

Reply Duels::request(Player& challenger, const QJsonArray& params)
{
    const qint64 targetId = qint64(params.at(0).toDouble());
    const double bet = params.at(1).toDouble();
    Player* target = world_.players.find(targetId);
    if (!target || targetId == challenger.id || !(bet > 0))
        return Reply::fail(refused, QStringLiteral("NoSuchChallenge"));
    if (!free(challenger.id))
        return Reply::fail(refused, QStringLiteral("InGame"));
    if (challenger.money < bet)
        return Reply::fail(notEnoughChips, QStringLiteral("NotEnoughMoney"));
    if (!free(targetId) || (!target->house && !world_.sessions.isOnline(targetId)))
        return Reply::fail(challengerGone, QStringLiteral("PlayerBusy"));
    // This comes after the checks, so a refused request leaves the earlier challenge standing. The
    // old entry must go before out_ is filled again, or its waiting house answer would fire for
    // the new challenge.
    withdraw(challenger.id, true);
    Challenge& challenge = out_[challenger.id];
    challenge.target = targetId;
    challenge.bet = bet;
    if (target->house) {
        const qint64 id = challenger.id;
        challenge.houseAnswer
            = scheduler_.after(housePause(pace_, world_.random), [this, id] { houseAnswers(id); });
    } else {
        world_.sessions.send(
            targetId, serverMessage(QStringLiteral("gameRequested"), named(challenger, bet)));
    }
    return Reply::ok(true);
}

Reply Duels::accept(Player& accepting, const QJsonArray& params)
{
    const qint64 challengerId = qint64(params.at(0).toDouble());
    const double bet = pending(challengerId, accepting.id);
    if (bet <= 0)
        return Reply::fail(challengeGone, QStringLiteral("RequestGone"));
    const Player* challenger = world_.players.find(challengerId);
    if (!challenger || !world_.sessions.isOnline(challengerId) || !free(challengerId)
        || challenger->money < bet) {
        // A challenger who can no longer play loses the challenge; the checks below, on the
        // accepting player, leave it pending so that it can still be taken up later.
        withdraw(challengerId, false);
        return Reply::fail(challengerGone, QStringLiteral("ChallengerGone"));
    }
    if (!free(accepting.id))
        return Reply::fail(refused, QStringLiteral("InGame"));
    if (accepting.money < bet)
        return Reply::fail(notEnoughChips, QStringLiteral("NotEnoughMoney"));
    play(challengerId, accepting.id, bet);
    return Reply::ok(true);
}

Reply Duels::refuse(Player& refusing, const QJsonArray& params)
{
    const qint64 challengerId = qint64(params.at(0).toDouble());
    const double bet = pending(challengerId, refusing.id);
    if (bet > 0) {
        withdraw(challengerId, false);
        world_.sessions.send(
            challengerId, serverMessage(QStringLiteral("gameRequestRefused"), named(refusing, bet)));
    }
    return Reply::ok(true);
}

Reply Duels::cancel(Player& challenger)
{
    withdraw(challenger.id, true);
    return Reply::ok(true);
}

void Duels::withdraw(qint64 challenger, bool tell)
{
    const auto found = out_.find(challenger);
    if (found == out_.end())
        return;
    // A copy, because erase ends the entry while its ticket, target and stake are still needed.
    const Challenge challenge = found->second;
    out_.erase(found);
    scheduler_.cancel(challenge.houseAnswer);
    const Player* target = world_.players.find(challenge.target);
    if (tell && target && !target->house) {
        world_.sessions.send(challenge.target,
            serverMessage(QStringLiteral("gameRequestCanceled"),
                named(*world_.players.find(challenger), challenge.bet)));
    }
}

void Duels::houseAnswers(qint64 challengerId)
{
    const auto found = out_.find(challengerId);
    if (found == out_.end())
        return;
    // This call has used up the ticket, so it is cleared before play reaches withdraw, which
    // cancels whatever ticket it finds.
    found->second.houseAnswer = 0;
    const qint64 houseId = found->second.target;
    const double bet = found->second.bet;
    const Player& house = *world_.players.find(houseId);
    const Player* challenger = world_.players.find(challengerId);
    // Things may have changed during the pause: with a stake of 500, a challenger who had 800 but
    // now holds 400 gets gameRequestRefused.
    const bool challengerCan = challenger && free(challengerId) && challenger->money >= bet;
    if (challengerCan && houseAcceptsChallenge(house, bet, !free(houseId))) {
        // play erases the entry through withdraw, so found is not to be used after it.
        play(challengerId, houseId, bet);
        return;
    }
    out_.erase(found);
    world_.sessions.send(
        challengerId, serverMessage(QStringLiteral("gameRequestRefused"), named(house, bet)));
}

void Duels::play(qint64 challenger, qint64 target, double bet)
{
    // The hall whose house tables refill after the match: the challenger's, else the
    // cheapest.
    int hallId = rooms_.hallOf(challenger);
    if (hallId == 0)
        hallId = rooms_.hallOf(target);
    if (hallId == 0)
        hallId = Rooms::halls().front().id;
    // Neither of them has a challenge out any longer, nor a table, nor a hall.
    withdraw(challenger, false);
    // The target may have challenged a third player, who has to hear that this is off; the
    // challenger's own target is the one now playing and needs no message.
    withdraw(target, true);
    rooms_.leave(challenger);
    rooms_.leave(target);
    referee_.start(hallId, bet, challenger, target);
}

} // namespace devserver
