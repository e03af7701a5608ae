#include "game/QuietMethods.h"

namespace devserver {

void addQuietMethods(Dispatcher& dispatcher)
{
    for (const char* method : {"log", "changeLanguage", "notificationReceived", "updateSocialFriends"}) {
        dispatcher.on(QString::fromLatin1(method), Dispatcher::Access::Anyone,
            [](Context&, const QJsonArray&) { return Reply::ok(true); });
    }
}

} // namespace devserver
