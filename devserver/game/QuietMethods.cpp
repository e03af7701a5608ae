#include "game/QuietMethods.h"

namespace devserver {

void addQuietMethods(Dispatcher& dispatcher)
{
    for (const char* method : {"log", "changeLanguage", "updateSocialFriends"}) {
        dispatcher.on(QString::fromLatin1(method), Dispatcher::Access::Anyone,
            [](Context&, const QJsonArray&) { return Reply::ok(true); });
    }
    // A receipt is logged with who sent it, so that a run can tell whether each
    // notice was acknowledged once, whatever transport the client came through.
    dispatcher.on(QStringLiteral("notificationReceived"), Dispatcher::Access::Anyone,
        [](Context& context, const QJsonArray& params) {
            qInfo("notice %lld received by player %lld", static_cast<long long>(params.at(0).toDouble()),
                context.player ? static_cast<long long>(context.player->id) : 0LL);
            return Reply::ok(true);
        });
}

} // namespace devserver
