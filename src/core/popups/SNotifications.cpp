/*
 * Filters server notifications by id, relying on set insertion to test and record an id in one
 * step.
 */
#include "core/popups/SNotifications.h"

#include "core/link/SSocketHTTP.h"

bool SNotifications::show(qint32 id)
{
    if (shown_.insert(id).second)
        return true;
    confirm(id);
    return false;
}

void SNotifications::confirm(qint32 id)
{
    if (!confirmed_.insert(id).second)
        return;
    SSocketHTTP::getInstance().call("notificationReceived", QJsonArray{id});
}
