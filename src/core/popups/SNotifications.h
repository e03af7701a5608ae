#pragma once

#include "core/Hub.h"

#include <QObject>

#include <set>

/// Server notifications are shown at most once a run and acknowledged to the server at
/// most once, across reconnections. It owns only the two sets of ids.
class SNotifications : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SNotifications)
public:
    explicit SNotifications(Hub&) { }

    /// True the first time an id is seen: the caller shows the notification. Any later
    /// time the id is acknowledged and the caller shows nothing.
    bool show(qint32 id);
    /// Sends "notificationReceived" [id], once for each id. The id counts as
    /// acknowledged even when the link drops the call, so it is never sent twice.
    void confirm(qint32 id);

private:
    std::set<qint32> shown_;
    std::set<qint32> confirmed_;
};
