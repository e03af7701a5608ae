/*
 * Trims and strictly parses an address, then checks its validity, scheme and host before the
 * device gets it.
 */
#include "core/Browser.h"

#include <QUrl>

bool openExternal(Device& device, const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()
        || !(scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("market")))
        return false;
    // Web addresses need a host; market ones pass without it.
    if (scheme != QLatin1String("market") && url.host().isEmpty())
        return false;
    device.openUrl(url);
    return true;
}
