#include "game/Login.h"

#include <QUrl>

namespace devserver {

namespace {

// Positions in the credential list: client tag, client version, protocol version,
// referrer, then the optional social pair and device token.
constexpr qsizetype versionAt = 2;
constexpr qsizetype optionalFrom = 4;
const QString socialPrefix = QStringLiteral("FB");
const QString devicePrefix = QStringLiteral("MD");
/// Longer names are cut, so that no client's layout has to hold an essay.
constexpr qsizetype maxNameLength = 64;

struct Credentials {
    QString socialId;
    QString accessKey;
    QString deviceToken;
};

Credentials readOptional(const QJsonArray& params)
{
    Credentials found;
    for (qsizetype i = optionalFrom; i < params.size(); ++i) {
        const QString item = params.at(i).toString();
        if (item.startsWith(socialPrefix) && i + 1 < params.size()) {
            found.socialId = item.mid(socialPrefix.size());
            found.accessKey = params.at(++i).toString();
        } else if (item.startsWith(devicePrefix)) {
            found.deviceToken = item.mid(devicePrefix.size());
        }
    }
    return found;
}

Reply welcome(Context& context, World& world, const Player& player, const char* how)
{
    world.sessions.attach(context.peer, player.id);
    qInfo("auth: player %lld by %s", static_cast<long long>(player.id), how);
    return Reply::ok(AuthReply{player.id, player.token}.toJson());
}

Reply auth(Context& context, World& world, const QJsonArray& params)
{
    if (params.size() == 1) {
        const Player* player = world.players.byToken(params.at(0).toString());
        if (!player)
            return Reply::fail(ErrorCode::UnknownToken, QStringLiteral("UnknownAuthToken"));
        return welcome(context, world, *player, "token");
    }
    if (params.size() <= versionAt || params.at(versionAt).toString() != serverVersion)
        return Reply::fail(ErrorCode::WrongProtocol, QStringLiteral("WrongClientProtocol"));
    const Credentials credentials = readOptional(params);
    if (!credentials.socialId.isEmpty() && !credentials.accessKey.isEmpty()) {
        const Player* player = world.players.social(credentials.socialId, credentials.accessKey);
        if (!player)
            return Reply::fail(ErrorCode::SocialRefused, QStringLiteral("SocialCredentialsRefused"));
        return welcome(context, world, *player, "social id");
    }
    return welcome(context, world, world.players.guest(credentials.deviceToken),
        credentials.deviceToken.isEmpty() ? "a new guest" : "device");
}

/// What the social network says of a player, told after a social login: the name
/// and the picture that the lobby shows to everyone. A guest has none to tell.
Reply updateSocialInfo(Context& context, const QJsonArray& params)
{
    Player* player = context.player;
    if (!player || player->socialId.isEmpty())
        return Reply::ok(false);
    const QString name = params.at(0).toString().trimmed().left(maxNameLength);
    if (!name.isEmpty())
        player->name = name;
    // Other clients load the picture: it has to be a web address.
    const QUrl picture(params.at(1).toString(), QUrl::StrictMode);
    if (picture.isValid()
        && (picture.scheme() == QLatin1String("http") || picture.scheme() == QLatin1String("https")))
        player->picture = picture.toString();
    return Reply::ok(true);
}

} // namespace

QJsonObject AuthReply::toJson() const { return {{"userId", double(userId)}, {"authToken", authToken}}; }

void addLoginMethods(Dispatcher& dispatcher, World& world)
{
    dispatcher.on(QStringLiteral("auth"), Dispatcher::Access::Anyone,
        [&world](Context& context, const QJsonArray& params) { return auth(context, world, params); });
    dispatcher.on(QStringLiteral("updateSocialInfo"), Dispatcher::Access::Player,
        [](Context& context, const QJsonArray& params) { return updateSocialInfo(context, params); });
}

} // namespace devserver
