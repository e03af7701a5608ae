/*
 * Turns a "newAchievement" message into a toast. The handler asks the notifications whether the id
 * may be shown, builds a short-lived Achievement from the message and passes it to showSmall,
 * which confirms the id and queues the toast. A direct call of showSmall skips that question.
 */
#include "services/economy/SAchievements.h"

#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/SLobby.h"
#include "core/records/UserInfoKobb.h"
#include "services/economy/Achievement.h"

#include <QJsonObject>

SAchievements::SAchievements(Hub&)
{
    SSocketHTTP::getInstance().addEventListener(
        QStringLiteral("newAchievement"), this, [this](const SocketEvent& e) { onNewAchievement(e); });
}

void SAchievements::onNewAchievement(const SocketEvent& message)
{
    using namespace payload;
    const qint32 id = toInt32(message.param(0));
    if (!SNotifications::getInstance().show(id))
        return;
    const Achievement achievement(QJsonObject{
        {"id", id}, {"description", toText(message.param(2))}, {"iconURI", toText(message.param(3))}});
    showSmall(achievement);
}

void SAchievements::showSmall(const Achievement& achievement)
{
    SNotifications::getInstance().confirm(achievement.id());
    // A count of 0 or less gives an empty label instead of a "0".
    const QString label = achievement.count() > 0 ? QString::number(achievement.count()) : QString();
    SPopUpsSmall::getInstance().small(
        achievement.iconURI(), label,
        [] {
            // The state is read at the tap, not when the toast is queued, so outside the lobby a
            // tap opens nothing.
            if (SGlobal::getInstance().state() == SGlobal::LOBBY)
                SGlobal::getInstance().showUserInfo(SLobby::getInstance().userInfoShared());
        },
        _new_quest);
}
