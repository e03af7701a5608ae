#include "screens/shell/GroupConnection.h"

#include "core/link/SSocketHTTP.h"
#include "platform/Observable.h"

GroupConnection::GroupConnection(Hub& hub, QObject* parent)
    : QObject(parent)
    , hub_(hub)
{ }

GroupConnection::~GroupConnection() { hub_.clock().cancel(enableLater_); }

void GroupConnection::creationComplete()
{
    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.addEventListener(QStringLiteral("auth"), this, [this](const SocketEvent&) { enable(); });
    link.addEventListener(QStringLiteral("close"), this, [this](const SocketEvent&) { enable(); });
}

void GroupConnection::tap()
{
    if (!enabled_)
        return;
    hub_.clock().cancel(enableLater_);
    assign(enabled_, false, this, &GroupConnection::enabledChanged);
    setWaiting(true);
    enableLater_ = hub_.clock().after(enableAfterTap, this, [this] { enable(); });
    SSocketHTTP::getInstance().reconnect();
}

void GroupConnection::enable()
{
    hub_.clock().cancel(enableLater_);
    enableLater_ = 0;
    assign(enabled_, true, this, &GroupConnection::enabledChanged);
    setWaiting(false);
}

void GroupConnection::attemptStarted() { setWaiting(true); }

void GroupConnection::setWaiting(bool waiting)
{
    assign(waiting_, waiting, this, &GroupConnection::waitingChanged);
}
