/*
 * Reports scale and place changes only when a value differs, vets picture addresses, and puts off
 * the release of a pop-up to a later clock step.
 */
#include "core/popups/PopUp.h"

#include <QUrl>

void PopUp::setScale(double s)
{
    if (scale_ == s)
        return;
    scale_ = s;
    emit placed();
}

void PopUp::setPosition(double x, double y)
{
    if (x_ == x && y_ == y)
        return;
    x_ = x;
    y_ = y;
    emit placed();
}

QString PopUp::webPicture(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || !(scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return {};
    return address.trimmed();
}

// The callback does nothing when run; it exists for its capture, which holds the reference handed
// over until the clock lets the callback go.
void releaseLater(Clock& clock, const QObject* owner, std::shared_ptr<PopUp> popUp)
{
    if (popUp)
        clock.after(0ms, owner, [kept = std::move(popUp)] {});
}
