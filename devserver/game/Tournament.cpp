/*
 * Runs one timed contest with chips of its own, from the paid entry to the payout. join takes the
 * fee and fills an account, enter and leave switch that account between the ordinary and the
 * tournament halls, and hooks set on the rooms and the referee give them access to it. A scheduled
 * call to finish closes the contest, ranks the accounts by chips and pays the prizes. Chip changes
 * reach the leaderboard through postScore as differences.
 */
#include "game/Tournament.h"

#include "game/Lobby.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace devserver {

namespace {

// Answers both a balance below the fee and an attempt to enter without tournament chips.
constexpr int notEnoughChips = 201;
constexpr int refused = 403;
const QString dateFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");
const QString name = QStringLiteral("{\"en_US\":\"Terrace Cup\",\"ru_RU\":\"Кубок террасы\"}");

struct Prize {
    double money;
    double jackpotWeight;
};
// Ordered by place, first place at index 0. The weights add up to 10, so the jackpot is shared 50,
// 30 and 20 percent.
constexpr Prize prizes[] = {{3000, 5}, {2000, 3}, {1000, 2}};

} // namespace

Tournament::Tournament(Dispatcher& dispatcher, World& world, Scheduler& scheduler, Rooms& rooms,
    Referee& referee, std::chrono::seconds length)
    : world_(world)
    , rooms_(rooms)
    , referee_(referee)
    , scheduler_(scheduler)
    , begin_(QDateTime::currentDateTimeUtc())
    , end_(begin_.addSecs(length.count()))
{
    const auto player = [](Context& context) -> Player& { return *context.player; };
    dispatcher.on(QStringLiteral("joinTournament"), Dispatcher::Access::Player,
        [this, player](Context& c, const QJsonArray& params) { return join(player(c), params); });
    dispatcher.on(QStringLiteral("enterTournament"), Dispatcher::Access::Player,
        [this, player](Context& c, const QJsonArray& params) { return enter(player(c), params); });
    dispatcher.on(QStringLiteral("leaveTournament"), Dispatcher::Access::Player,
        [this, player](Context& c, const QJsonArray&) { return leave(player(c)); });
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        if (reply.kind != Reply::Kind::Result || !context.player)
            return;
        // A new login starts outside the tournament's halls, with its chips kept.
        if (auto found = accounts_.find(context.player->id); found != accounts_.end())
            found->second.entered = false;
        context.peer.deliver(serverMessage(QStringLiteral("setTournaments"), {description()}));
        context.peer.deliver(serverMessage(QStringLiteral("updateJackpot"), {jackpot_}));
        if (accounts_.count(context.player->id))
            context.peer.deliver(moneyMessage(context.player->id));
    });
    // Holding chips is not enough: the player must also have entered, and the tournament must
    // still be running.
    rooms_.admits = [this](qint64 playerId) {
        const Account* a = account(playerId);
        return !over_ && a && a->entered && a->chips > 0;
    };
    // Null means that the hall is not a tournament hall or the player has no account. The pointer
    // leads into a map whose entries are never erased, so it stays valid while others join.
    referee_.purse.chips = [this](qint64 playerId, int hallId) -> double* {
        const Hall* in = nullptr;
        for (const Hall& h : Rooms::halls())
            in = h.id == hallId ? &h : in;
        const auto found = accounts_.find(playerId);
        return in && in->tournament && found != accounts_.end() ? &found->second.chips : nullptr;
    };
    referee_.purse.news = [this](qint64 playerId, int) { return moneyMessage(playerId); };
    referee_.finished = [this, before = std::move(referee_.finished)](const Game& game) {
        if (before)
            before(game);
        // Runs after the earlier handler. The purse lookup doubles as the test for a tournament
        // hall, so games elsewhere leave the board alone.
        for (qint64 playerId : game.players) {
            if (referee_.purse.chips(playerId, game.hallId))
                postScore(playerId);
        }
    };
    ending_ = scheduler_.after(
        std::chrono::duration_cast<std::chrono::milliseconds>(length), [this] { finish(); });
}

Tournament::~Tournament()
{
    scheduler_.cancel(ending_);
    rooms_.admits = {};
    referee_.purse = {};
}

const Tournament::Account* Tournament::account(qint64 playerId) const
{
    const auto found = accounts_.find(playerId);
    return found == accounts_.end() ? nullptr : &found->second;
}

double Tournament::fee(const Player& player) const
{
    const Account* a = account(player.id);
    const int entries = a ? a->entries : 0;
    // VIPs pay 500 each time. For others each earlier entry adds half of that, rounded to a whole
    // chip: 500, then 750, then 1000.
    if (player.isVip())
        return startMoney;
    return startMoney + std::floor(startMoney * rejoinFeeRise * entries + 0.5);
}

double Tournament::prize(int place) const
{
    // This check also keeps the index below within the table.
    if (place < 1 || place > int(std::size(prizes)))
        return 0;
    double weights = 0;
    for (const Prize& p : prizes)
        weights += p.jackpotWeight;
    const Prize& p = prizes[place - 1];
    // The jackpot share is rounded down to a full hundred. With a jackpot of 10500, first place
    // has a share of 5250, cut to 5200, and gets 8200 with the fixed 3000.
    return p.money + std::floor(jackpot_ * p.jackpotWeight / std::trunc(weights) / 100) * 100;
}

QJsonObject Tournament::description() const
{
    QJsonArray list;
    for (const Prize& p : prizes)
        list.append(QJsonObject{{"money", p.money}, {"jackpotWeight", p.jackpotWeight}, {"note", ""}});
    // The fee given is that of a first entry; the rise for later ones is sent beside it, and the
    // player's entry count comes with moneyMessage.
    return {{"id", id}, {"name", name}, {"fee", startMoney}, {"startMoney", startMoney},
        {"rejoinFeeRise", rejoinFeeRise}, {"beginTime", begin_.toString(dateFormat)},
        {"endTime", end_.toString(dateFormat)}, {"prizes", list}, {"isActive", !over_}};
}

QJsonObject Tournament::moneyMessage(qint64 playerId) const
{
    const Account* a = account(playerId);
    return serverMessage(QStringLiteral("updateMoney"),
        {QJsonObject{{"id", id}, {"money", a ? a->chips : 0}, {"entry_count", a ? a->entries : 0}}});
}

Reply Tournament::join(Player& player, const QJsonArray& params)
{
    if (over_ || params.at(0).toInt() != id)
        return Reply::fail(refused, QStringLiteral("NoSuchTournament"));
    Account& a = accounts_[player.id];
    // Chips in hand mean a paid entry, so a repeated request succeeds without a second charge.
    // Paying again is possible only once the chips are gone.
    if (a.chips > 0)
        return Reply::ok(true);
    // Must be worked out before entries is raised, or the first entry would already cost 750.
    const double due = fee(player);
    if (player.money < due)
        return Reply::fail(notEnoughChips, QStringLiteral("NotEnoughMoney"));
    player.money -= due;
    // The whole fee goes into the jackpot, which is why everyone online is told the new figure
    // below.
    jackpot_ += due;
    a.chips = entryChips;
    ++a.entries;
    postScore(player.id);
    qInfo("player %lld joined the tournament for %g chips", static_cast<long long>(player.id), due);
    world_.sessions.send(player.id, LobbyNews::moneyMessage(player));
    world_.sessions.send(player.id, moneyMessage(player.id));
    tellEveryone(serverMessage(QStringLiteral("updateJackpot"), {jackpot_}));
    return Reply::ok(true);
}

Reply Tournament::enter(Player& player, const QJsonArray& params)
{
    if (over_ || params.at(0).toInt() != id)
        return Reply::fail(refused, QStringLiteral("NoSuchTournament"));
    const auto found = accounts_.find(player.id);
    if (found == accounts_.end() || found->second.chips <= 0)
        return Reply::fail(notEnoughChips, QStringLiteral("NotEnoughMoney"));
    found->second.entered = true;
    // The player gives up any room held so far before the tournament's halls are shown.
    rooms_.leave(player.id);
    world_.sessions.send(player.id, Rooms::hallsMessage(true));
    return Reply::ok(true);
}

Reply Tournament::leave(Player& player)
{
    const auto found = accounts_.find(player.id);
    // Leaving without having entered succeeds and sends nothing.
    if (found == accounts_.end() || !found->second.entered)
        return Reply::ok(true);
    // The chips stay in the account, so the player can enter again without paying.
    found->second.entered = false;
    rooms_.leave(player.id);
    world_.sessions.send(player.id, Rooms::hallsMessage(false));
    return Reply::ok(true);
}

void Tournament::finish()
{
    ending_ = 0;
    // Set before anyone is moved, so that the admission check already refuses tournament players
    // and the closing description says inactive.
    over_ = true;
    std::vector<std::pair<qint64, double>> standings;
    // The map is walked by rising player id, and the stable sort keeps that order among equal
    // chips. The copy also fixes the places before players are taken out of their rooms.
    for (const auto& [playerId, a] : accounts_)
        standings.emplace_back(playerId, a.chips);
    // The most chips first; equal chips by the earlier player.
    std::stable_sort(
        standings.begin(), standings.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    qInfo("tournament %d over: %d entrants", id, int(standings.size()));
    tellEveryone(serverMessage(QStringLiteral("notification"), {QStringLiteral("tournament finished")}));
    const int entrants = int(standings.size());
    int notice = firstNotice;
    for (int place = 1; place <= entrants; ++place) {
        const qint64 playerId = standings[std::size_t(place - 1)].first;
        Account& a = accounts_[playerId];
        a.entered = false;
        rooms_.leave(playerId);
        Player& player = *world_.players.find(playerId);
        // The jackpot is not reduced by payouts, so each share is taken from the same amount.
        const double won = prize(place);
        // Counted for every entrant, prize or not: first place gets 1000001, second 1000002.
        ++notice;
        if (won > 0) {
            player.money += won;
            // A prize above 0 implies a place within the table, so the index holds. What exceeds
            // the fixed part is the jackpot share.
            const double fixed = prizes[place - 1].money;
            world_.sessions.send(playerId,
                serverMessage(QStringLiteral("tournamentWin"),
                    {notice, id, name, 0, fixed, won - fixed, place, entrants}));
            world_.sessions.send(playerId, LobbyNews::moneyMessage(player));
        } else {
            world_.sessions.send(playerId,
                serverMessage(QStringLiteral("tournamentFinished"), {notice, id, name, place, entrants}));
        }
        world_.sessions.send(playerId, Rooms::hallsMessage(false));
    }
    tellEveryone(serverMessage(QStringLiteral("setTournaments"), {description()}));
}

void Tournament::postScore(qint64 playerId)
{
    Account& a = accounts_[playerId];
    // The leaderboard adds points up, so it needs the change and not the total: chips going from
    // 1000 to 1200 send 200, and losing them all afterwards sends -1200.
    const double change = a.chips - a.onBoard;
    a.onBoard = a.chips;
    if (change != 0 && tops_)
        tops_->addScore(id, playerId, change);
}

void Tournament::tellEveryone(const QJsonObject& message)
{
    for (qint64 playerId : world_.sessions.online())
        world_.sessions.send(playerId, message);
}

} // namespace devserver
