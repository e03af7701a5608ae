/*
 * Runs each two-player game from deal to payout. Client calls arrive through handlers registered
 * in the constructor, find the caller's game through byPlayer_ and games_, and pass the move to
 * its Match. After a successful move the opponent is told, the mover's reply is built, and
 * afterMove either winds the clocks for the running turn or calls finish. House moves and timeouts
 * come in from the scheduler and end in the same afterMove. Since finish erases the game, whatever
 * is needed from it must be read before afterMove is called.
 */
#include "game/Referee.h"

#include "game/House.h"
#include "game/Lobby.h"
#include "game/Payout.h"

#include <limits>

namespace devserver {

namespace {

// Both refusals carry the code 403, so the text beside it, such as "NoGame", is what tells them
// apart.
constexpr int notInGame = 403;
constexpr int moveRefused = 403;

QJsonObject only(const QString& key, const QJsonValue& value) { return {{key, value}}; }

} // namespace

Referee::Referee(Dispatcher& dispatcher, World& world, Scheduler& scheduler, HousePace pace)
    : world_(world)
    , scheduler_(scheduler)
    , pace_(pace)
{
    // Access::Player is asked for here because these handlers read context.player without checking
    // it for null.
    dispatcher.on(QStringLiteral("pull"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return pull(context.player->id, params); });
    dispatcher.on(QStringLiteral("put"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return put(context.player->id, params); });
    dispatcher.on(QStringLiteral("surrender"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray&) { return surrender(context.player->id); });
    dispatcher.on(QStringLiteral("sendIM"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return sendIM(context.player->id, params); });
    // A login made while a game is running gets that game added to its reply; a player without a
    // game, or a reply whose result is not an object, is left as it was.
    dispatcher.amend(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, Reply& reply) {
        const Game* game = context.player ? gameOf(context.player->id) : nullptr;
        if (game && reply.result.isObject()) {
            // toObject gives a copy, so the extended object has to be stored back into the reply.
            QJsonObject result = reply.result.toObject();
            result.insert(QStringLiteral("game"), saved(*game, context.player->id));
            reply.result = result;
        }
    });
}

Referee::~Referee()
{
    // The scheduled callbacks capture this, so none may stay pending once the referee is gone.
    for (auto& [id, game] : games_) {
        scheduler_.cancel(game.timeOut);
        scheduler_.cancel(game.houseMove);
    }
}

void Referee::start(int hallId, double bet, qint64 owner, qint64 joiner)
{
    const int id = ++lastGameId_;
    // The upper bound is exclusive and the lower one is 1, so the seed is positive and never 0. It
    // is drawn from matchDeals before the tiles are shuffled from the same generator; swapping the
    // two would change which deal a given generator state yields.
    const qint32 seed = qint32(world_.matchDeals.bounded(1, std::numeric_limits<qint32>::max()));
    // The id is fresh, so emplace always inserts. References into a std::map survive other
    // insertions and erasures, so this one holds until finish erases this very game.
    Game& game = games_
                     .emplace(id,
                         Game{id, hallId, bet, seed, {owner, joiner},
                             Match(shuffledSet(world_.matchDeals), scheduler_.now())})
                     .first->second;
    // The index holds one game per player, so a second start for the same player would replace the
    // entry and make the earlier game unreachable by player id. Rooms checks gameOf before it lets
    // a client create or join a table.
    byPlayer_[owner] = id;
    byPlayer_[joiner] = id;

    QJsonArray players;
    for (qint64 playerId : game.players)
        players.append(LobbyNews::seatProfile(*world_.players.find(playerId)));
    // Each seat gets a message of its own, because the hand and the state differ by seat and
    // neither player may see the other's tiles.
    for (int seat = 0; seat < Match::seats; ++seat) {
        const QJsonObject data{
            {"hand", toJson(game.match.hand(seat))},
            {"first", toJson(game.match.openingTile())},
            {"seed", seed},
            {"playerState", stateText(game.match.turn(seat))},
        };
        tell(game.players[std::size_t(seat)],
            serverMessage(QStringLiteral("startGame"),
                {QJsonObject{{"id", id}, {"bet", bet}, {"players", players}, {"data", data}}}));
    }
    qInfo("game %d: players %lld and %lld for %g chips", id, static_cast<long long>(owner),
        static_cast<long long>(joiner), bet);
    // Winds the clock for the opening turn, and schedules the first move if a house player has it.
    afterMove(game);
}

// Goes from player to game id to game, and gives null when either step finds nothing. The pointer
// is good only until finish erases the game.
const Game* Referee::gameOf(qint64 playerId) const
{
    const auto found = byPlayer_.find(playerId);
    if (found == byPlayer_.end())
        return nullptr;
    const auto game = games_.find(found->second);
    return game == games_.end() ? nullptr : &game->second;
}

// The const_cast is sound because games_ is not const in this non-const method; it spares a second
// copy of the lookup.
Game* Referee::find(qint64 playerId) { return const_cast<Game*>(gameOf(playerId)); }

// Rebuilds the view of one seat: the table, the draws so far, its own hand and the time already
// used in the turn. Of the opponent's hand only the size is given. The player must be one of the
// two in the game, since seatOf answers 1 for anyone who is not at seat 0.
QJsonObject Referee::saved(const Game& game, qint64 playerId) const
{
    const int seat = game.seatOf(playerId);
    const Match& match = game.match;
    QJsonArray players;
    for (qint64 id : game.players)
        players.append(LobbyNews::seatProfile(*world_.players.find(id)));
    QJsonArray table;
    for (const Tile& tile : match.chain())
        table.append(toJson(tile));
    QJsonArray drawn;
    for (int index : match.drawnIndexes())
        drawn.append(index);
    const QString state = stateText(match.turn(seat));
    const QJsonObject data{
        {"seed", game.seed},
        {"player_state", state},
        {"timer", double(match.turnUsed(scheduler_.now()).count())},
        {"table", table},
        {"hand", toJson(match.hand(seat))},
        {"opponentHandSize", int(match.hand(1 - seat).size())},
        {"pulledTiles", toJson(match.drawsAhead(seat))},
        {"pulledIndexes", drawn},
    };
    return {
        {"id", game.id}, {"bet", game.bet}, {"players", players}, {"player_state", state}, {"data", data}};
}

// Applies a draw, tells the opponent, and returns the mover's new state. A refused draw returns
// early, so neither the clocks nor the opponent notice it.
Reply Referee::pull(qint64 playerId, const QJsonArray& params)
{
    Game* game = find(playerId);
    if (!game)
        return Reply::fail(notInGame, QStringLiteral("NoGame"));
    const int seat = game->seatOf(playerId);
    const QJsonValue index = params.at(0);
    // A missing parameter reads as undefined and is refused here. A number that is not whole, such
    // as 2.5, passes this check but becomes -1 through toInt(-1), and the match is left to judge
    // that index.
    if (!index.isDouble())
        return Reply::fail(moveRefused, refusalText(Refusal::NoSuchBoneyardTile));
    const auto drawn = game->match.pull(seat, index.toInt(-1), scheduler_.now());
    if (const Refusal* refusal = std::get_if<Refusal>(&drawn))
        return Reply::fail(moveRefused, refusalText(*refusal));
    tellPull(*game, seat, std::get<Match::Drawn>(drawn).index);
    // The reply is built before afterMove, which may finish and erase the game and leave the
    // pointer dangling. Telling the opponent first also puts the move ahead of any "gameResult".
    const QJsonObject news = moverNews(*game, seat);
    afterMove(*game);
    return Reply::ok(news);
}

// Takes the two values of the tile and then the side. The order of telling, building the reply and
// calling afterMove matters here just as in pull.
Reply Referee::put(qint64 playerId, const QJsonArray& params)
{
    Game* game = find(playerId);
    if (!game)
        return Reply::fail(notInGame, QStringLiteral("NoGame"));
    const int seat = game->seatOf(playerId);
    if (!params.at(0).isDouble() || !params.at(1).isDouble())
        return Reply::fail(moveRefused, refusalText(Refusal::NotInHand));
    const Tile tile{params.at(0).toInt(-1), params.at(1).toInt(-1)};
    // A third parameter that is missing or not a boolean reads as false, which means the right
    // side.
    const auto laid = game->match.put(seat, tile, params.at(2).toBool(), scheduler_.now());
    if (const Refusal* refusal = std::get_if<Refusal>(&laid))
        return Reply::fail(moveRefused, refusalText(*refusal));
    tellPut(*game, seat, std::get<Match::Laid>(laid));
    const QJsonObject news = moverNews(*game, seat);
    afterMove(*game);
    return Reply::ok(news);
}

Reply Referee::surrender(qint64 playerId)
{
    Game* game = find(playerId);
    if (!game)
        return Reply::fail(notInGame, QStringLiteral("NoGame"));
    // No separate message goes to the opponent, who learns of the end from the "gameResult" that
    // finish sends. The game must not be touched after afterMove.
    game->match.surrender(game->seatOf(playerId));
    afterMove(*game);
    return Reply::ok(true);
}

Reply Referee::sendIM(qint64 playerId, const QJsonArray& params)
{
    const Game* game = gameOf(playerId);
    if (!game)
        return Reply::fail(notInGame, QStringLiteral("NoGame"));
    if (!params.at(1).isString())
        return Reply::fail(moveRefused, QStringLiteral("NoText"));
    // Only to the opponent of the sender's own game, whoever the request names.
    const qint64 opponent = game->players[std::size_t(1 - game->seatOf(playerId))];
    tell(opponent, serverMessage(QStringLiteral("imReceived"), {double(playerId), params.at(1)}));
    return Reply::ok(true);
}

// Read after the move has been applied, so the state is the one that the move led to. The
// opponent's hand is revealed only once there is an outcome.
QJsonObject Referee::moverNews(const Game& game, int seat) const
{
    QJsonObject news = only(QStringLiteral("playerState"), stateText(game.match.turn(seat)));
    if (game.match.outcome())
        news.insert(QStringLiteral("opponentHand"), toJson(game.match.hand(1 - seat)));
    return news;
}

void Referee::tellPull(const Game& game, int seat, int index)
{
    const int other = 1 - seat;
    tell(game.players[std::size_t(other)],
        serverMessage(QStringLiteral("opponentPull"),
            {QJsonObject{{"index", index}, {"playerState", stateText(game.match.turn(other))}}}));
}

void Referee::tellPut(const Game& game, int seat, const Match::Laid& laid)
{
    const int other = 1 - seat;
    // The state is that of the receiving seat, not of the mover, since the message tells the
    // opponent what to do next.
    const Turn turn = game.match.turn(other);
    QJsonObject move{
        {"tile", QJsonObject{{"value", toJson(laid.tile)}, {"index", laid.handIndex}}},
        {"leftSide", laid.toLeft},
        {"playerState", stateText(turn)},
    };
    // A player left to draw learns ahead what the draws will bring.
    if (turn == Turn::Pull)
        move.insert(QStringLiteral("pulledTiles"), toJson(game.match.drawsAhead(other)));
    if (game.match.outcome())
        move.insert(QStringLiteral("opponentHand"), toJson(game.match.hand(seat)));
    tell(game.players[std::size_t(other)], serverMessage(QStringLiteral("opponentPut"), {move}));
}

// Must follow every change to a match. It drops both old tickets first, so that a clock wound for
// the previous turn cannot fire into the new one. When the match has an outcome the game is erased
// in here, and the caller's reference is dead on return.
void Referee::afterMove(Game& game)
{
    scheduler_.cancel(game.timeOut);
    scheduler_.cancel(game.houseMove);
    game.timeOut = game.houseMove = 0;
    if (game.match.outcome()) {
        finish(game);
        return;
    }
    const int id = game.id;
    // The callback keeps the id rather than a reference, and looks the game up again when it runs,
    // so a game that has ended meanwhile is simply not found.
    game.timeOut = scheduler_.after(game.match.deadline() - scheduler_.now(), [this, id] { expire(id); });
    const Player* mover = world_.players.find(game.players[std::size_t(game.match.toMove())]);
    if (mover && mover->house) {
        // The upper bound of bounded is exclusive, hence the + 1: with 800 ms and 1500 ms the call
        // is bounded(800, 1501), and a pause of exactly 1500 ms can occur.
        const auto pause = std::chrono::milliseconds(
            world_.random.bounded(qint64(pace_.moveLow.count()), qint64(pace_.moveHigh.count()) + 1));
        game.houseMove = scheduler_.after(pause, [this, id] { moveForHouse(id); });
    }
}

void Referee::moveForHouse(int gameId)
{
    const auto found = games_.find(gameId);
    if (found == games_.end())
        return;
    Game& game = found->second;
    // This ticket has just fired, so it is cleared before afterMove cancels whatever is still
    // pending.
    game.houseMove = 0;
    const int seat = game.match.toMove();
    if (pace_.givesUp) {
        // surrender runs afterMove itself, so the game may be gone by now and nothing here may
        // touch it again.
        surrender(game.players[std::size_t(seat)]);
        return;
    }
    const auto now = scheduler_.now();
    // A tile is laid if one fits, otherwise one is drawn. Only one step is made per call: if the
    // house seat is still to move afterwards, afterMove schedules the next step after a new pause.
    // A step that the match refuses is told to nobody.
    if (const auto placement = housePlacement(game.match, seat)) {
        const auto laid = game.match.put(seat, placement->tile, placement->toLeft, now);
        if (const auto* done = std::get_if<Match::Laid>(&laid))
            tellPut(game, seat, *done);
    } else {
        const auto drawn = game.match.pull(seat, houseDraw(game.match), now);
        if (const auto* done = std::get_if<Match::Drawn>(&drawn))
            tellPull(game, seat, done->index);
    }
    afterMove(game);
}

void Referee::expire(int gameId)
{
    const auto found = games_.find(gameId);
    if (found == games_.end())
        return;
    Game& game = found->second;
    game.timeOut = 0;
    // The match decides whether the turn is really over. If so, the result is handled like any
    // move: either a new turn gets its clocks or the game is finished.
    if (game.match.expire(scheduler_.now())) {
        afterMove(game);
        return;
    }
    // Woken a little early: wait for the rest of the turn.
    game.timeOut = scheduler_.after(
        std::max(game.match.deadline() - scheduler_.now(), 1ms), [this, gameId] { expire(gameId); });
}

// Pays out and then forgets the game. It needs a match with an outcome, and both players must
// still exist in the world, since neither is checked.
void Referee::finish(Game& game)
{
    const Outcome outcome = *game.match.outcome();
    std::array<Player*, Match::seats> seated{};
    for (int seat = 0; seat < Match::seats; ++seat)
        seated[std::size_t(seat)] = world_.players.find(game.players[std::size_t(seat)]);
    // Both sides' chips and ratings are read before the loop below changes either, so the second
    // side is not settled against already updated figures.
    const auto sides
        = settle(outcome, game.bet, {chipsOf(*seated[0], game.hallId), chipsOf(*seated[1], game.hallId)},
            {seated[0]->elo, seated[1]->elo});

    QJsonArray rows;
    for (int seat = 0; seat < Match::seats; ++seat) {
        Player& player = *seated[std::size_t(seat)];
        const SideResult& side = sides[std::size_t(seat)];
        // chipsOf returns a reference, so the sum lands in the purse's chips or in the player's
        // balance, whichever the hall uses. The row is built only after the updates and thus shows
        // the player as the game left them.
        chipsOf(player, game.hallId) += side.money;
        player.elo = side.eloAfter;
        ++player.entryCount;
        QJsonObject row = LobbyNews::seatProfile(player);
        row.insert(QStringLiteral("status"), side.status);
        row.insert(QStringLiteral("money"), side.money);
        row.insert(QStringLiteral("points"), side.points);
        rows.append(row);
    }
    // One number serves both players' messages, and the rows come in seat order for both, not with
    // the receiver first.
    const int notificationId = ++lastNotificationId_;
    for (Player* player : seated) {
        tell(player->id,
            serverMessage(
                QStringLiteral("gameResult"), {notificationId, game.bet, game.id, rows[0], rows[1]}));
        // When the purse keeps this hall's chips and has news to give, that message replaces the
        // usual one about the balance.
        const bool ownChips = purse.chips && purse.chips(player->id, game.hallId);
        tell(player->id,
            ownChips && purse.news ? purse.news(player->id, game.hallId) : LobbyNews::moneyMessage(*player));
    }
    qInfo("game %d over: winner seat %d", game.id, outcome.winner);

    // The copy outlives the erasure below, for the parameter refers into games_. By the time
    // finished is called both players are free again, so gameOf gives null for them inside the
    // callback.
    const Game done = game;
    for (qint64 id : done.players)
        byPlayer_.erase(id);
    games_.erase(done.id);
    if (finished)
        finished(done);
}

// Falls back to the player's own balance when no purse is set or when it gives null for this hall.
double& Referee::chipsOf(Player& player, int hallId)
{
    double* chips = purse.chips ? purse.chips(player.id, hallId) : nullptr;
    return chips ? *chips : player.money;
}

// House players are skipped, so callers can address both seats alike without asking who sits
// there.
void Referee::tell(qint64 playerId, const QJsonObject& message)
{
    const Player* player = world_.players.find(playerId);
    if (player && !player->house)
        world_.sessions.send(playerId, message);
}

} // namespace devserver
