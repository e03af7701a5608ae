/*
 * Keeps track of which player is in which hall and of the tables waiting for an opponent, and
 * turns a filled table into a game. Client calls change hallOf_ and tables_, and each change to a
 * hall's tables is sent to everyone in that hall. A table is filled by a client's "joinTable" or
 * by a house player when its timer fires; both ways lead to play, which removes the table and
 * starts the game with the referee. When the referee reports the game finished, house players
 * return to the bench and players who no longer qualify leave their hall.
 */
#include "game/Rooms.h"

#include "game/Lobby.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr int notEnoughChips = 201;
constexpr int vipOnly = 209;
/// The client forgets its hall at this and enters the cheapest one again.
constexpr int tableRefused = 401;
/// Refusals that the client leaves alone.
constexpr int refused = 403;

} // namespace

const std::vector<Hall>& Rooms::halls()
{
    // The list is static and never changes, so the pointers that hall gives out stay valid.
    static const std::vector<Hall> list = {
        {.id = 1, .bet = 100},
        {.id = 2, .bet = 500},
        {.id = 3, .bet = 1000},
        {.id = 4, .bet = 5000, .vipOnly = true},
        {.id = 5, .bet = 2000, .allIn = true},
        {.id = 101, .bet = 100, .tournament = true},
    };
    return list;
}

QJsonObject Rooms::hallsMessage(bool tournament)
{
    QJsonArray list;
    for (const Hall& h : halls()) {
        // Common and tournament halls are never mixed: with false the message holds halls 1 to 5,
        // with true only 101.
        if (h.tournament != tournament)
            continue;
        list.append(QJsonObject{{"id", h.id}, {"bet", h.bet}, {"forVipOnly", h.vipOnly}, {"timer", hallTimer},
            {"allIn", h.allIn}});
    }
    return serverMessage(QStringLiteral("setHalls"), list);
}

// Gives null for an unknown id, including the 0 that hallOf returns for a player in no hall;
// callers rely on this to catch both cases with one check.
const Hall* Rooms::hall(int id)
{
    const auto& list = halls();
    const auto found = std::find_if(list.begin(), list.end(), [id](const Hall& h) { return h.id == id; });
    return found == list.end() ? nullptr : &*found;
}

Rooms::Rooms(Dispatcher& dispatcher, World& world, Scheduler& scheduler, Referee& referee,
    std::chrono::milliseconds houseJoinsAfter)
    : world_(world)
    , scheduler_(scheduler)
    , referee_(referee)
    , bench_(world.players, world.random)
    , houseJoinsAfter_(houseJoinsAfter)
{
    dispatcher.on(QStringLiteral("enterHall"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return enterHall(context.player->id, params); });
    dispatcher.on(QStringLiteral("createTable"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray&) { return createTable(context.player->id); });
    dispatcher.on(QStringLiteral("joinTable"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return joinTable(context.player->id, params); });
    dispatcher.on(QStringLiteral("leaveTable"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray&) {
            dropTable(context.player->id);
            return Reply::ok(true);
        });
    // After a login the client counts itself in no hall and at no table, and so does the
    // server; a game under way goes on.
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        // A failed login changes nothing, so the player keeps hall and table.
        if (reply.kind != Reply::Kind::Result || !context.player)
            return;
        leave(context.player->id);
        // Straight to the peer, behind the lobby's news, as those are.
        context.peer.deliver(hallsMessage(false));
    });
    world.sessions.onOffline([this](qint64 playerId) { leave(playerId); });
    referee.finished = [this](const Game& game) { onFinished(game); };
    // Nobody is in a hall yet at this point, so the house tables are set up without any message
    // going out.
    for (const Hall& h : halls())
        seatHouse(h.id);
}

// The session and referee callbacks and the timers all capture this and are undone here. The
// world, the scheduler and the referee must therefore outlive this object.
Rooms::~Rooms()
{
    world_.sessions.onOffline({});
    referee_.finished = {};
    for (const Table& table : tables_)
        scheduler_.cancel(table.houseJoin);
}

int Rooms::hallOf(qint64 playerId) const
{
    const auto found = hallOf_.find(playerId);
    return found == hallOf_.end() ? 0 : found->second;
}

// The table goes first, while the player is still listed in the hall, so the player too is sent
// the shortened list. Without a hall or a table it does nothing.
void Rooms::leave(qint64 playerId)
{
    dropTable(playerId);
    hallOf_.erase(playerId);
}

// Used on entering, creating and joining, and again after a game. The order of the checks decides
// which code the client sees: a player who lacks both VIP status and chips is told "VipOnly".
std::optional<Reply> Rooms::refusal(const Player& player, const Hall& hall) const
{
    if (hall.vipOnly && !player.isVip())
        return Reply::fail(vipOnly, QStringLiteral("VipOnly"));
    if (hall.tournament && !(admits && admits(player.id)))
        return Reply::fail(refused, QStringLiteral("NotInTournament"));
    // Holding exactly the stake is enough: hall 4 admits 5000 chips and refuses 4999. chipsOf
    // needs a mutable player, hence the second lookup.
    if (referee_.chipsOf(*world_.players.find(player.id), hall.id) < hall.bet)
        return Reply::fail(notEnoughChips, QStringLiteral("NotEnoughMoney"));
    return std::nullopt;
}

Reply Rooms::enterHall(qint64 playerId, const QJsonArray& params)
{
    // A missing or non-numeric parameter becomes 0, which no hall has, and so ends as
    // "UnknownHall".
    const Hall* entered = hall(params.at(0).toInt());
    if (!entered)
        return Reply::fail(refused, QStringLiteral("UnknownHall"));
    if (auto no = refusal(*world_.players.find(playerId), *entered))
        return *no;
    const int before = hallOf(playerId);
    // A waiting table stays only in its own hall.
    if (before != entered->id)
        dropTable(playerId);
    hallOf_[playerId] = entered->id;
    // Only the one who enters needs the list, since entering does not change the tables.
    world_.sessions.send(playerId, serverMessage(QStringLiteral("setTables"), tablesIn(entered->id)));
    return Reply::ok(true);
}

Reply Rooms::createTable(qint64 playerId)
{
    const Hall* in = hall(hallOf(playerId));
    if (!in)
        return Reply::fail(tableRefused, QStringLiteral("NotInHall"));
    if (referee_.gameOf(playerId))
        return Reply::fail(refused, QStringLiteral("InGame"));
    if (auto no = refusal(*world_.players.find(playerId), *in))
        return *no;
    // Asking again while a table is waiting gives the same answer and adds neither a second table
    // nor a second timer.
    if (tableOf(playerId) != tables_.end())
        return Reply::ok(double(playerId));
    // The owner's id names the table, as "joinTable" names it.
    const Scheduler::Ticket join
        = scheduler_.after(houseJoinsAfter_, [this, playerId] { houseJoins(playerId); });
    tables_.push_back({playerId, in->id, join});
    tellTables(in->id);
    return Reply::ok(double(playerId));
}

Reply Rooms::joinTable(qint64 playerId, const QJsonArray& params)
{
    const Hall* in = hall(hallOf(playerId));
    if (!in)
        return Reply::fail(tableRefused, QStringLiteral("NotInHall"));
    // Ids travel as JSON numbers, which are doubles, and are converted back here.
    const qint64 owner = qint64(params.at(0).toDouble());
    if (owner == playerId)
        return Reply::fail(refused, QStringLiteral("OwnTable"));
    if (referee_.gameOf(playerId))
        return Reply::fail(refused, QStringLiteral("InGame"));
    const auto table = tableOf(owner);
    // A table in another hall counts as gone, so a player can join only within the hall they have
    // entered.
    if (table == tables_.end() || table->hallId != in->id)
        return Reply::fail(tableRefused, QStringLiteral("TableGone"));
    if (auto no = refusal(*world_.players.find(playerId), *in))
        return *no;
    // The copy is needed because dropTable may erase the joiner's own waiting table from the
    // vector, which would invalidate the iterator.
    const Table joined = *table;
    dropTable(playerId);
    play(joined, playerId);
    return Reply::ok(double(owner));
}

// An owner has at most one table. The iterator is good only until tables_ next changes.
std::vector<Rooms::Table>::iterator Rooms::tableOf(qint64 owner)
{
    return std::find_if(tables_.begin(), tables_.end(), [owner](const Table& t) { return t.owner == owner; });
}

void Rooms::dropTable(qint64 owner)
{
    const auto table = tableOf(owner);
    if (table == tables_.end())
        return;
    // The hall id is saved before the erase, as tellTables needs it afterwards. Cancelling the
    // timer keeps a house player from coming to a table that is gone.
    const int hallId = table->hallId;
    scheduler_.cancel(table->houseJoin);
    tables_.erase(table);
    tellTables(hallId);
}

// Tops the hall up to houseTablesPerHall: with one house table left, one is added; with two, it
// returns without sending anything. House tables get ticket 0, so no house player is ever
// scheduled to join them.
void Rooms::seatHouse(int hallId)
{
    const auto houseTables = std::count_if(tables_.begin(), tables_.end(),
        [&](const Table& t) { return t.hallId == hallId && world_.players.find(t.owner)->house; });
    if (houseTables >= houseTablesPerHall)
        return;
    for (auto missing = houseTablesPerHall - houseTables; missing > 0; --missing)
        tables_.push_back({bench_.take().id, hallId, 0});
    tellTables(hallId);
}

void Rooms::houseJoins(qint64 owner)
{
    const auto table = tableOf(owner);
    if (table == tables_.end())
        return;
    table->houseJoin = 0;
    // Copied because both dropTable and play erase the entry.
    const Table waiting = *table;
    const Hall* in = hall(waiting.hallId);
    // The owner may have lost chips or VIP status while waiting, so the conditions are checked
    // again; if they fail, the table is dropped instead of played.
    if (refusal(*world_.players.find(owner), *in)) {
        dropTable(owner);
        return;
    }
    play(waiting, bench_.take().id);
}

void Rooms::play(const Table& table, qint64 joiner)
{
    const Hall* in = hall(table.hallId);
    const Player& owner = *world_.players.find(table.owner);
    const Player& guest = *world_.players.find(joiner);
    // In the all-in hall, balances of 2500 and 7000 give a stake of 2500, so neither side can owe
    // more than it has.
    const double bet = in->allIn ? std::min(owner.money, guest.money) : in->bet;
    const bool houseTable = owner.house;
    scheduler_.cancel(table.houseJoin);
    // The table leaves the list before the game starts, so the new list no longer offers it and
    // seatHouse below does not count it when replacing a house table. The argument must be a copy,
    // not an element of tables_.
    if (const auto waiting = tableOf(table.owner); waiting != tables_.end())
        tables_.erase(waiting);
    referee_.start(table.hallId, bet, table.owner, joiner);
    tellTables(table.hallId);
    if (houseTable)
        seatHouse(table.hallId);
}

void Rooms::onFinished(const Game& game)
{
    for (qint64 id : game.players) {
        const Player& player = *world_.players.find(id);
        if (player.house) {
            bench_.putBack(id);
            continue;
        }
        // A player who left the hall during the game has none here and is skipped. The chips are
        // already paid out, so the check sees the new balance.
        const Hall* in = hall(hallOf(id));
        if (in && refusal(player, *in)) {
            // Erasing the hall entry is enough: a player in a game has no waiting table, since
            // createTable refuses one, joinTable drops the joiner's and play removes the owner's.
            hallOf_.erase(id);
            world_.sessions.send(id, serverMessage(QStringLiteral("leaveHall")));
        }
    }
    // Usually finds the hall already full, because play replaces a house table as soon as its game
    // starts.
    seatHouse(game.hallId);
}

QJsonArray Rooms::tablesIn(int hallId) const
{
    QJsonArray list;
    for (const Table& table : tables_) {
        if (table.hallId == hallId)
            list.append(LobbyNews::seatProfile(*world_.players.find(table.owner)));
    }
    return list;
}

void Rooms::tellTables(int hallId)
{
    // The list is the same for everyone, so it is built once. Players in a running game stay in
    // hallOf_ and receive it as well.
    const QJsonObject message = serverMessage(QStringLiteral("setTables"), tablesIn(hallId));
    for (const auto& [playerId, in] : hallOf_) {
        if (in == hallId)
            world_.sessions.send(playerId, message);
    }
}

} // namespace devserver
