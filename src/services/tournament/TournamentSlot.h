#pragma once

#include "core/records/UserInfo.h"
#include "platform/Observable.h"

#include <QObject>

#include <memory>

/// One place of the tournament pop-up's top list: empty, a prize that no player holds
/// yet, or a row of the tournament's leaderboard, which the slot shares rather than
/// copies so that it follows the row's later changes. The leaderboard owns the row.
class TournamentSlot : public QObject {
    Q_OBJECT
    Q_PROPERTY(int kind READ kind NOTIFY changed)
    Q_PROPERTY(QObject* row READ rowObject NOTIFY changed)
public:
    enum Kind { Empty = 0, Prize = 1, Row = 2 };
    Q_ENUM(Kind)

    /// A leaderboard row and the player it holds.
    struct Held {
        std::shared_ptr<QObject> row;
        std::shared_ptr<UserInfo> player;
    };

    using QObject::QObject;

    int kind() const { return kind_; }
    const std::shared_ptr<QObject>& row() const { return held_.row; }
    const std::shared_ptr<UserInfo>& player() const { return held_.player; }
    QObject* rowObject() const { return held_.row.get(); }

    void clear() { set(Empty, {}); }
    void markPrize() { set(Prize, {}); }
    void holdRow(Held held) { set(Row, std::move(held)); }

signals:
    void changed();

private:
    void set(Kind kind, Held held)
    {
        if (kind == kind_ && held.row == held_.row && held.player == held_.player)
            return;
        kind_ = kind;
        held_ = std::move(held);
        emit changed();
    }

    Kind kind_ = Empty;
    Held held_;
};
