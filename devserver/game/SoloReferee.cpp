/*
 * Runs single-player games for chips, at most one a player, kept in runs_ from start() until
 * finish() erases it. The stake is taken at the start; each placement goes from put() through
 * SoloGame to afterPlacement(), which lets play go on, offers the choice between the prize and the
 * next step, or ends the game. An open offer blocks placements until goOn() clears it or stop()
 * takes the prize. Every ending passes through finish(), which settles the money. The constructor
 * wraps the handler of "put", so the two-player referee must have registered its own by then.
 */
#include "game/SoloReferee.h"

#include "game/Lobby.h"

#include <algorithm>
#include <limits>

namespace devserver {

namespace {

constexpr int notEnoughChips = 201;
constexpr int wrongStake = 400;
constexpr int moveRefused = 403;
/// The two-player referee counts its notifications from 1; these stay clear of its ids,
/// since the client shows each id once a run.
constexpr int firstNotificationId = 1'000'000;
const QString stillPlaying = QStringLiteral("PUT");

QJsonObject table()
{
    QJsonArray winPoints;
    QJsonArray multipliers;
    for (const SoloStep& step : SoloReferee::steps) {
        winPoints.append(step.points);
        multipliers.append(step.multiplier);
    }
    QJsonObject entry{{"winPoints", winPoints}, {"multipliers", multipliers}};
    return entry;
}

} // namespace

SoloReferee::SoloReferee(Dispatcher& dispatcher, World& world, const Referee& referee)
    : world_(world)
    , referee_(referee)
    , lastNotificationId_(firstNotificationId)
{
    dispatcher.on(QStringLiteral("startSingleGame"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return start(*context.player, params); });
    dispatcher.on(QStringLiteral("continueSingleGame"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray&) { return goOn(*context.player); });
    dispatcher.on(QStringLiteral("finishSingleGame"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray&) { return stop(*context.player); });
    // Fetched before the new handler is registered under the same name; fetched after, it could be
    // that very handler, which would then call itself without end.
    const Dispatcher::Handler matchPut = dispatcher.handler(QStringLiteral("put"));
    dispatcher.on(QStringLiteral("put"), Dispatcher::Access::Player,
        [this, matchPut](Context& context, const QJsonArray& params) {
            if (runs_.contains(context.player->id) || !matchPut)
                return put(*context.player, params);
            return matchPut(context, params);
        });
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        if (reply.kind != Reply::Kind::Result || !context.player)
            return;
        QJsonArray entries;
        for (double stake : stakes) {
            QJsonObject entry = table();
            entry.insert(QStringLiteral("bet"), stake);
            entries.append(entry);
        }
        context.peer.deliver(serverMessage(QStringLiteral("setSingleGame"), entries));
        // An offer that the last connection left open is made again.
        const SoloRun* run = runOf(context.player->id);
        if (run && run->offered)
            offer(context.player->id, *run);
    });
    // Changes the login reply itself, so a client that returns gets its running game together with
    // the login.
    dispatcher.amend(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, Reply& reply) {
        const SoloRun* run = context.player ? runOf(context.player->id) : nullptr;
        if (run && reply.result.isObject()) {
            QJsonObject result = reply.result.toObject();
            result.insert(QStringLiteral("game"), saved(*run));
            reply.result = result;
        }
    });
}

const SoloRun* SoloReferee::runOf(qint64 playerId) const
{
    // The pointer holds until finish() erases the run; starting other runs does not move it in a
    // std::map.
    const auto found = runs_.find(playerId);
    return found == runs_.end() ? nullptr : &found->second;
}

QJsonObject SoloReferee::saved(const SoloRun& run) const
{
    QJsonArray history;
    for (const SoloGame::Placement& laid : run.game.history()) {
        history.append(
            QJsonObject{{"leftValue", laid.tile.a}, {"rightValue", laid.tile.b}, {"toLeft", laid.toLeft}});
    }
    // Hand and queue are as they stand now, after the placements in the history, not as they were
    // dealt.
    const QJsonObject data{
        {"hand", toJson(run.game.hand())},
        {"pulledTiles", toJson(run.game.queue())},
        {"history", history},
        {"seed", run.seed},
    };
    return {{"id", run.id}, {"bet", run.stake}, {"data", data}};
}

Reply SoloReferee::start(Player& player, const QJsonArray& params)
{
    const double stake = params.at(0).toDouble();
    // The exact comparison works because the stakes are whole numbers; a missing parameter reads
    // as 0 and is refused.
    if (std::find(stakes.begin(), stakes.end(), stake) == stakes.end())
        return Reply::fail(wrongStake, QStringLiteral("WrongStake"));
    if (runs_.contains(player.id) || referee_.gameOf(player.id))
        return Reply::fail(moveRefused, QStringLiteral("AlreadyInGame"));
    if (player.money < stake)
        return Reply::fail(notEnoughChips, QStringLiteral("NotEnoughMoney"));

    const TileSet set = shuffledSet(world_.soloDeals);
    // The upper bound is exclusive, so the seed lies between 1 and 2147483646 and is never 0.
    const qint32 seed = qint32(world_.soloDeals.bounded(1, std::numeric_limits<qint32>::max()));
    const SoloRun& run
        = runs_.emplace(player.id, SoloRun{++lastRunId_, stake, seed, SoloGame(set)}).first->second;
    player.money -= stake;
    ++player.entryCount;
    world_.sessions.send(player.id, LobbyNews::moneyMessage(player));
    qInfo("single game %d: player %lld for %g chips", run.id, static_cast<long long>(player.id), stake);
    const QJsonObject data{
        {"hand", toJson(run.game.hand())}, {"pulledTiles", toJson(run.game.queue())}, {"seed", seed}};
    return Reply::ok(QJsonObject{{"bet", stake}, {"data", data}});
}

Reply SoloReferee::put(Player& player, const QJsonArray& params)
{
    const auto found = runs_.find(player.id);
    if (found == runs_.end())
        return Reply::fail(moveRefused, QStringLiteral("NotInGame"));
    SoloRun& run = found->second;
    // Missing values read as -1, so they do not pass for a 0 that was asked for.
    const SoloGame::Placement placement{
        Tile{params.at(0).toInt(-1), params.at(1).toInt(-1)}, params.at(2).toBool()};
    if (run.offered || !run.game.place(placement))
        return Reply::fail(moveRefused, QStringLiteral("MoveRefused"));
    // This may end the game and erase the run, so run must not be used after it.
    afterPlacement(player, run);
    return Reply::ok(QJsonObject{{"playerState", stillPlaying}});
}

void SoloReferee::afterPlacement(Player& player, SoloRun& run)
{
    const int next = run.reached + 1;
    // One placement moves up one step at most. At 18 points, a tile of 6 pips makes 24 and reaches
    // the first step, 20.
    const bool stepReached = next < int(steps.size()) && run.game.score() >= steps[std::size_t(next)].points;
    if (stepReached)
        run.reached = next;
    const bool last = run.reached == int(steps.size()) - 1;
    // Going on risks the prize of the step reached: a hand that jams before the next
    // step loses it all.
    if (stepReached && !last && !run.game.blocked()) {
        run.offered = true;
        offer(player.id, run);
    } else if (stepReached || run.game.blocked()) {
        // A step reached now is paid if the hand is jammed or no step is left. A jam between steps
        // pays nothing: at 60 points the 40 step, passed earlier, no longer counts.
        finish(player, stepReached);
    }
}

void SoloReferee::offer(qint64 playerId, const SoloRun& run) const
{
    // Needs a reached step that is not the last. A stake of 500 at the second step sends 500, 70
    // and 1000.
    const SoloStep& now = steps[std::size_t(run.reached)];
    const SoloStep& next = steps[std::size_t(run.reached + 1)];
    world_.sessions.send(playerId,
        serverMessage(
            QStringLiteral("letsContinueSingleGame"), {run.stake, next.points, run.stake * now.multiplier}));
}

Reply SoloReferee::goOn(Player& player)
{
    const auto found = runs_.find(player.id);
    if (found == runs_.end() || !found->second.offered)
        return Reply::fail(moveRefused, QStringLiteral("NothingOffered"));
    found->second.offered = false;
    return Reply::ok(true);
}

Reply SoloReferee::stop(Player& player)
{
    const auto found = runs_.find(player.id);
    if (found == runs_.end())
        return Reply::fail(moveRefused, QStringLiteral("NotInGame"));
    // Taking the money pays the step just reached; giving up in play loses.
    finish(player, found->second.offered);
    return Reply::ok(true);
}

// The player must have a run, since the lookup is not checked, and won needs a step reached,
// because reached is -1 before the first and serves as an index.
void SoloReferee::finish(Player& player, bool won)
{
    const auto found = runs_.find(player.id);
    const SoloRun& run = found->second;
    // The multiplier covers the stake, which start() already took: 500 at the second step pays
    // 1000, a gain of 500; a loss pays 0, a gain of -500.
    const double payout = won ? run.stake * steps[std::size_t(run.reached)].multiplier : 0;
    player.money += payout;
    // The client shows the stake plus this, which is the payout.
    const double gain = payout - run.stake;
    world_.sessions.send(player.id,
        serverMessage(QStringLiteral("singleGameResult"),
            {++lastNotificationId_, payout, player.money, won ? 1 : 0, gain}));
    world_.sessions.send(player.id, LobbyNews::moneyMessage(player));
    qInfo("single game %d: player %lld scored %d and takes %g chips, balance %g", run.id,
        static_cast<long long>(player.id), run.game.score(), payout, player.money);
    // Erased last, because run refers into this entry.
    runs_.erase(found);
}

} // namespace devserver
