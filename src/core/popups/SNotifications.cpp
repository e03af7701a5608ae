#include "core/popups/SNotifications.h"

#include "core/link/SSocketHTTP.h"

void SNotifications::confirm(qint32 id)
{
    if (!confirmed_.insert(id).second)
        return;
    SSocketHTTP::getInstance().call("notificationReceived", QJsonArray{id});
}
