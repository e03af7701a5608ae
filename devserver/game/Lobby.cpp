/*
 * Feeds the lobby its figures, at login and on a timer. A follower of "auth" sends the new player
 * a batch of messages built by afterLogin, and tell later repeats the online count to everyone
 * connected. Both take that count from the same online_, so a login shows the crowd as the last
 * drift left it. The static profile builders also serve other subjects, such as duels and the
 * lottery, which keeps the fields alike.
 */
#include "game/Lobby.h"

#include "game/Protocol.h"

#include <QJsonArray>

namespace devserver {

namespace {

constexpr int unknownPlayer = 404;
/// The id of the leaderboard of playing strength, which the client knows as such.
constexpr int eloTopId = -7;
const QString socialPrefix = QStringLiteral("FB");
const QString dateFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

// The sibling game that the lobby's menu offers, and where its store page is.
const QString promotionSkin = QStringLiteral("lobbym.buttons.TambloBtnSkin");
const QString promotionAddress = QStringLiteral("market://details?id=org.tesselo.tamblo");

QJsonObject setting(const QString& name, const QString& value) { return {{"name", name}, {"value", value}}; }

} // namespace

OnlineCount::OnlineCount(QRandomGenerator64& random)
    : random_(random)
    , crowd_(int(random.bounded(crowdLow, crowdHigh + 1)))
{ }

void OnlineCount::drift()
{
    // Both ends of the step can be drawn. These draws share the world's generator with other
    // subjects, so an added or dropped draw changes what a seed repeats.
    const int step = int(random_.bounded(-stepLimit, stepLimit + 1));
    // Near a bound the step is cut short: 3590 plus 40 gives 3600.
    crowd_ = std::clamp(crowd_ + step, crowdLow, crowdHigh);
}

LobbyNews::LobbyNews(Dispatcher& dispatcher, World& world, QObject* parent)
    : QObject(parent)
    , world_(world)
    , online_(world.random)
{
    // The dispatcher offers no way to remove a follower, and this one captures this, so the object
    // has to live as long as requests are handled.
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        // Straight to the peer that logged in: a polling client has no mailbox yet,
        // and the news must follow its reply in the same response.
        if (reply.kind != Reply::Kind::Result || !context.player)
            return;
        for (const QJsonObject& message : afterLogin(*context.player))
            context.peer.deliver(message);
    });
    dispatcher.on(QStringLiteral("getUserInfo"), Dispatcher::Access::Player,
        [&world](Context&, const QJsonArray& params) {
            const Player* player = world.players.find(qint64(params.at(0).toDouble()));
            if (!player)
                return Reply::fail(unknownPlayer, QStringLiteral("UnknownUser"));
            return Reply::ok(profile(*player));
        });
    timer_.setInterval(onlinePeriod);
    connect(&timer_, &QTimer::timeout, this, &LobbyNews::tell);
    timer_.start();
}

QJsonObject LobbyNews::profile(const Player& player)
{
    // Ids go out as double, the number type of JSON, which is exact for whole numbers up to 2^53.
    return {
        {"id", double(player.id)},
        {"name", player.name},
        // Guests get their picture from the client.
        {"avatarUrl", player.picture},
        {"socialId", player.socialId.isEmpty() ? QString() : socialPrefix + player.socialId},
        {"elo", player.elo},
    };
}

QJsonObject LobbyNews::seatProfile(const Player& player)
{
    QJsonObject seat = profile(player);
    seat.insert(QStringLiteral("vip"), player.isVip());
    return seat;
}

QJsonObject LobbyNews::moneyMessage(const Player& player)
{
    return serverMessage(QStringLiteral("updateMoney"),
        {QJsonObject{{"money", player.money}, {"entry_count", player.entryCount}}});
}

std::vector<QJsonObject> LobbyNews::afterLogin(const Player& player) const
{
    // An empty list tells the client that there is no VIP status, whether it was never set or has
    // run out.
    const QJsonArray vip = player.vipUntil.isValid() && player.vipUntil > QDateTime::currentDateTimeUtc()
        ? QJsonArray{player.vipUntil.toUTC().toString(dateFormat)}
        : QJsonArray{};
    // One more than the number of players above, so with nobody above the place is 1.
    const int place = 1 + world_.players.countAbove(player.elo);
    return {
        serverMessage(
            QStringLiteral("setOnlineUsers"), {online_.value(int(world_.sessions.online().size()))}),
        moneyMessage(player),
        serverMessage(QStringLiteral("updateVIP"), vip),
        serverMessage(QStringLiteral("haveFreeGifts"), {player.freeGifts}),
        serverMessage(QStringLiteral("setMyRanks"),
            {QJsonObject{{"id", eloTopId}, {"money", player.elo}, {"place", place}}}),
        serverMessage(QStringLiteral("updateSettings"),
            {setting(QStringLiteral("crosspromo_image"), promotionSkin),
                setting(QStringLiteral("crosspromo_android_url"), promotionAddress)}),
    };
}

void LobbyNews::tell()
{
    online_.drift();
    // The list is a copy held for the whole round, so the count in the message and the players it
    // goes to agree.
    const std::vector<qint64> ids = world_.sessions.online();
    const QJsonObject message
        = serverMessage(QStringLiteral("setOnlineUsers"), {online_.value(int(ids.size()))});
    for (qint64 id : ids)
        world_.sessions.send(id, message);
}

void addLobbyMethods(Dispatcher& dispatcher, World& world, QObject* owner)
{
    // No pointer is kept because the Qt parent deletes the object; a null owner would leave it
    // without anyone to do so.
    new LobbyNews(dispatcher, world, owner);
}

} // namespace devserver
