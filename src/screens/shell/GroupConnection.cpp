/*
 * Lets one reconnect tap through at a time and tracks whether the client is waiting for a login.
 * tap() closes the gate and starts a timer; a login reply, a lost link or that timer opens it
 * again through enable().
 */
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
    setAttempting(true);
    enableLater_ = hub_.clock().after(enableAfterTap, this, [this] { enable(); });
    // Reconnecting comes last, so that an outcome reported during the call finds the timer's
    // handle stored and enable() can cancel it.
    SSocketHTTP::getInstance().reconnect();
}

void GroupConnection::enable()
{
    hub_.clock().cancel(enableLater_);
    enableLater_ = 0;
    assign(enabled_, true, this, &GroupConnection::enabledChanged);
    setAttempting(false);
}

void GroupConnection::attemptStarted()
{
    // Passing from starting up to attempting leaves waiting() true, and no change is signalled.
    const bool was = waiting();
    startingUp_ = false;
    attempting_ = true;
    if (!was)
        emit waitingChanged();
}

void GroupConnection::setAttempting(bool attempting)
{
    const bool was = waiting();
    attempting_ = attempting;
    if (waiting() != was)
        emit waitingChanged();
}
