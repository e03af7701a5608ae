#pragma once

#include "core/Hub.h"

#include <QObject>
#include <QString>

class Achievement;
struct SocketEvent;

/// Announces the achievements that the server awards ("newAchievement"): each is
/// acknowledged at once and shown as a toast with its picture, which opens the
/// player's own profile when tapped in the lobby. It keeps no state; the profile lists
/// the achievements themselves, and which notices were seen is the notifications'.
class SAchievements : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SAchievements)
public:
    static inline const QString _new_quest = QStringLiteral("_new_quest");

    explicit SAchievements(Hub& hub);

    /// Acknowledges the achievement and queues its toast.
    void showSmall(const Achievement& achievement);

private:
    void onNewAchievement(const SocketEvent& message);
};
