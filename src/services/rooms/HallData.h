#pragma once

#include <QObject>

/// A hall of the lobby: a room of tables at one stake.
class HallData : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(int bet READ bet CONSTANT)
public:
    explicit HallData(qint32 id = 0, qint32 bet = 0)
        : id_(id)
        , bet_(bet)
    { }

    qint32 id() const { return id_; }
    /// The stake in chips.
    qint32 bet() const { return bet_; }

private:
    qint32 id_;
    qint32 bet_;
};
