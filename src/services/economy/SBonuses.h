#pragma once

#include "core/Hub.h"

#include <QObject>
#include <QVariantList>

struct SocketEvent;

/// Shows or acknowledges the bonuses that the server has paid: the daily-bonus ladder
/// with a payment ("visitBonus") or without one ("haveVisitBonus"), the VIP bonus in a
/// message box, and the notices that need only an acknowledgement. The server pays;
/// this service keeps no state: which notices were shown is SNotifications'.
class SBonuses : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SBonuses)
public:
    /// A "visitBonus" of any other length is not one this client reads.
    static constexpr int visitBonusParams = 8;

    explicit SBonuses(Hub& hub);

    /// The ladder's days, {chips, lottery, day} from day 1. Throws, naming where,
    /// when the two lists differ in length.
    static QVariantList ladder(const QJsonValue& chips, const QJsonValue& lottery, const char* where);

private:
    void onHaveVisitBonus(const SocketEvent& message);
    void onVisitBonus(const SocketEvent& message);
    void onVipBonus(const SocketEvent& message);
    /// A notice that is only acknowledged.
    void onAcknowledged(const SocketEvent& message);
};
