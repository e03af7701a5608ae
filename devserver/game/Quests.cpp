/*
 * Tracks each player's progress through the quests on offer, from the start through counted games
 * to a prize or a time-out, and hands out achievements on the way. runs_ holds an entry for each
 * quest still open to a player; collecting the prize or running out of time erases it, and it is
 * not made again. start moves a run to STARTED, afterGame moves it to PRIZE_NOT_COLLECTED, and
 * collect ends it. Nothing is removed from offers_, so the id of a run can be looked up there at
 * any time.
 */
#include "game/Quests.h"

#include "game/Lobby.h"
#include "game/Protocol.h"

namespace devserver {

namespace {

using std::chrono::milliseconds;

/// The achievements there are to earn: their description (title, wall post and its
/// confirmation, split by "?") and their picture's path on the file host.
struct AchievementKind {
    const char* key;
    const char* description;
    const char* icon;
};
constexpr AchievementKind kinds[] = {
    {"firstWin",
        R"({"en_US":"First win?I won my first game in _gameName!?Share","ru_RU":"Первая победа?Я выиграл первую партию в _gameName!?Поделиться"})",
        "/domino/assets/achievements/first-win.svg"},
    {"firstQuest",
        R"({"en_US":"First quest?I completed my first quest in _gameName!?Share","ru_RU":"Первое задание?Я выполнил первое задание в _gameName!?Поделиться"})",
        "/domino/assets/achievements/first-quest.svg"},
};

const QString goalKey = QStringLiteral("goal");

} // namespace

Quests::Quests(Dispatcher& dispatcher, World& world, Scheduler& scheduler, Referee& referee)
    : world_(world)
    , scheduler_(scheduler)
{
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        if (reply.kind != Reply::Kind::Result || !context.player)
            return;
        QJsonArray list;
        for (const auto& [id, progress] : runsOf(context.player->id))
            list.append(questObject(offers().at(id), progress));
        context.peer.deliver(serverMessage(QStringLiteral("setQuests"), list));
    });
    dispatcher.on(QStringLiteral("startQuest"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return start(*context.player, params); });
    dispatcher.on(QStringLiteral("collectQuestPrize"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return collect(*context.player, params); });
    // After the tables, the counts and the boards have heard of the game.
    referee.finished = [this, before = std::move(referee.finished)](const Game& game) {
        // The handler set before this one is kept and called first; calling an empty function
        // would throw.
        if (before)
            before(game);
        afterGame(game);
    };
}

Quests::~Quests()
{
    // The timers' callbacks capture this, so none may fire after the object is gone.
    for (auto& [player, runs] : runs_) {
        for (auto& [id, progress] : runs)
            scheduler_.cancel(progress.ending);
    }
}

const std::map<int, QJsonObject>& Quests::offers()
{
    // The flag, not an empty map, tells whether the offer was read, so an empty offer is not read
    // again. Of two offers with one id the first is kept.
    if (!offersRead_) {
        offersRead_ = true;
        for (const QJsonValue& offer : world_.economy.quests)
            offers_.emplace(offer[QStringLiteral("id")].toInt(), offer.toObject());
    }
    return offers_;
}

Quests::Runs& Quests::runsOf(qint64 playerId)
{
    // Quests are filled in only when the player's entry is first made; doing it on each call would
    // bring back collected and expired ones.
    auto [at, made] = runs_.try_emplace(playerId);
    if (made) {
        // Every quest of the offer waits for a newcomer.
        for (const auto& [id, offer] : offers())
            at->second.try_emplace(id);
    }
    return at->second;
}

const Quests::Progress* Quests::progress(qint64 playerId, int questId) const
{
    // Looks without creating an entry, so a player not yet seen gives null, as does a quest that
    // was collected or ran out.
    const auto runs = runs_.find(playerId);
    if (runs == runs_.end())
        return nullptr;
    const auto found = runs->second.find(questId);
    return found == runs->second.end() ? nullptr : &found->second;
}

QJsonObject Quests::questObject(const QJsonObject& offer, const Progress& progress) const
{
    QJsonObject quest = offer;
    quest.remove(goalKey);
    quest.insert(QStringLiteral("status"), progress.status);
    quest.insert(QStringLiteral("count"), progress.count);
    // The client counts a limit down from what is left when it hears of the quest.
    const double limit = offer[QStringLiteral("endTime")].toDouble();
    // A limit of 60000 ms is sent whole before the start, as 45000 when 15000 ms have passed, and
    // as 0 once the goal is reached. A started quest without a limit also sends 0.
    double left = progress.status == NOT_STARTED ? limit : 0;
    if (progress.status == STARTED && progress.endsAt.count() > 0)
        left = double(std::max<qint64>(0, (progress.endsAt - scheduler_.now()).count()));
    quest.insert(QStringLiteral("endTime"), left);
    return quest;
}

Reply Quests::start(Player& player, const QJsonArray& params)
{
    // A missing or non-numeric parameter reads as 0.
    const int id = params.at(0).toInt();
    Runs& runs = runsOf(player.id);
    const auto found = runs.find(id);
    if (found == runs.end())
        return Reply::fail(unknownQuest, QStringLiteral("UnknownQuest"));
    Progress& progress = found->second;
    // Starting a quest twice keeps the first start's count and deadline, and only sends its state
    // again.
    if (progress.status == NOT_STARTED) {
        progress.status = STARTED;
        const QJsonObject& offer = offers().at(id);
        const milliseconds limit(qint64(offer[QStringLiteral("endTime")].toDouble()));
        if (limit.count() > 0) {
            progress.endsAt = scheduler_.now() + limit;
            // The callback carries ids and looks the run up again, rather than keeping a reference
            // into an entry that can be erased.
            progress.ending
                = scheduler_.after(limit, [this, playerId = player.id, id] { expire(playerId, id); });
        }
        qInfo("player %lld started quest %d", static_cast<long long>(player.id), id);
    }
    world_.sessions.send(
        player.id, serverMessage(QStringLiteral("startedQuests"), {questObject(offers().at(id), progress)}));
    return Reply::ok(true);
}

Reply Quests::collect(Player& player, const QJsonArray& params)
{
    const int id = params.at(0).toInt();
    Runs& runs = runsOf(player.id);
    const auto found = runs.find(id);
    if (found == runs.end())
        return Reply::fail(unknownQuest, QStringLiteral("UnknownQuest"));
    if (found->second.status != PRIZE_NOT_COLLECTED)
        return Reply::fail(notCollectable, QStringLiteral("QuestNotCompleted"));
    const QJsonObject& offer = offers().at(id);
    const double chips = offer[QStringLiteral("moneyPrize")].toDouble();
    const qint64 vip = qint64(offer[QStringLiteral("vipPrize")].toDouble());
    // Erased before paying, so a repeated request finds no quest and pays nothing. offer refers
    // into offers_, not into the run, and stays valid.
    runs.erase(found);
    player.money += chips;
    if (vip > 0) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // With two days of VIP left, a one-day prize gives three; without VIP it counts from now.
        player.vipUntil = (player.isVip() ? player.vipUntil : now).addMSecs(vip);
    }
    qInfo("player %lld collected quest %d: %g chips", static_cast<long long>(player.id), id, chips);
    world_.sessions.send(player.id, LobbyNews::moneyMessage(player));
    award(player.id, QStringLiteral("firstQuest"));
    // Nothing comes back: the player is done with the quest.
    return Reply::ok(QJsonValue::Null);
}

void Quests::afterGame(const Game& game)
{
    const int winner = game.match.outcome() ? game.match.outcome()->winner : -1;
    for (int seat = 0; seat < Match::seats; ++seat) {
        const qint64 playerId = game.players[std::size_t(seat)];
        const Player* player = world_.players.find(playerId);
        if (!player || player->house)
            continue;
        const bool won = seat == winner;
        QJsonArray moved;
        for (auto& [id, progress] : runsOf(playerId)) {
            const QJsonObject& offer = offers().at(id);
            // A goal of "win" counts only games won; any other goal counts each finished game,
            // lost and drawn ones too.
            if (progress.status != STARTED || (offer[goalKey].toString() == u"win" && !won))
                continue;
            ++progress.count;
            // The client moves a quest on to its prize itself when the count reaches the
            // goal and the news carries no status.
            QJsonObject news{{"id", id}, {"count", progress.count}};
            // With a winCount of 3 and two games counted before, this one makes it 3 and the prize
            // is ready. A missing winCount reads as 0, so the first counted game reaches it.
            if (progress.count >= offer[QStringLiteral("winCount")].toInt()) {
                progress.status = PRIZE_NOT_COLLECTED;
                // A reached goal no longer runs against the clock.
                if (const Scheduler::Ticket ending = std::exchange(progress.ending, 0)) {
                    scheduler_.cancel(ending);
                    news.insert(QStringLiteral("endTime"), 0);
                }
                progress.endsAt = milliseconds(0);
            }
            moved.append(news);
        }
        if (!moved.isEmpty())
            world_.sessions.send(playerId, serverMessage(QStringLiteral("progressedQuests"), moved));
        if (won)
            award(playerId, QStringLiteral("firstWin"));
    }
}

void Quests::expire(qint64 playerId, int questId)
{
    Runs& runs = runsOf(playerId);
    const auto found = runs.find(questId);
    // Only a quest still under way can run out; a prize waiting to be collected stays.
    if (found == runs.end() || found->second.status != STARTED)
        return;
    runs.erase(found);
    qInfo("quest %d of player %lld ran out of time", questId, static_cast<long long>(playerId));
    world_.sessions.send(playerId, serverMessage(QStringLiteral("endedQuests"), {questId}));
}

void Quests::award(qint64 playerId, const QString& key)
{
    for (const AchievementKind& kind : kinds) {
        if (key != QLatin1String(kind.key))
            continue;
        QJsonArray& earned = world_.achievements[playerId];
        // An achievement is earned once for each player, so callers may award it after each win or
        // prize without checking.
        for (const QJsonValue& had : earned) {
            if (had[QStringLiteral("key")].toString() == key)
                return;
        }
        const int notice = ++lastNotice_;
        const QString description = QString::fromUtf8(kind.description);
        const QString icon = world_.economy.address(QString::fromLatin1(kind.icon));
        earned.append(QJsonObject{
            {"id", notice}, {"key", key}, {"description", description}, {"iconURI", icon}, {"count", 0}});
        world_.sessions.send(
            playerId, serverMessage(QStringLiteral("newAchievement"), {notice, key, description, icon}));
        return;
    }
}

} // namespace devserver
