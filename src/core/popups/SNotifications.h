#pragma once

#include "core/Hub.h"

#include <QObject>

#include <set>

/// Server notifications are shown at most once a run and acknowledged once.
class SNotifications : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SNotifications)
public:
    explicit SNotifications(Hub&) { }

    /// True only the first time an id is seen.
    bool show(qint32 id) { return shown_.insert(id).second; }
    /// Sends "notificationReceived" [id], once for each id.
    void confirm(qint32 id);

private:
    std::set<qint32> shown_;
    std::set<qint32> confirmed_;
};
