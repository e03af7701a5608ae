#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"

#include <QJsonArray>
#include <QObject>

struct SocketEvent;

/// What the server says about the lottery: the free plays left, the price it
/// announces, and the prize and tiles of the last play. It gives back a price that
/// was taken off the balance for a play the server refused. It sends no play: the
/// game screen does, and hands each reply to the board after this has stored it.
class SLottery : public QObject {
    Q_OBJECT
    Q_PROPERTY(int freeLottery READ freeLottery NOTIFY freeLotteryChanged)
    Q_PROPERTY(int bet READ bet NOTIFY betChanged)
    Q_PROPERTY(int money READ money WRITE setMoney NOTIFY playChanged)
    TESSELO_SERVICE(SLottery)
public:
    /// What a paid play costs, in chips: the board's own price, which the game screen
    /// takes off the balance before it sends the play.
    static constexpr int playPrice = 100;

    explicit SLottery(Hub& hub);

    int freeLottery() const { return freeLottery_; }
    int bet() const { return bet_; }
    int money() const { return money_; }
    void setMoney(int v) { assign(money_, v, this, &SLottery::playChanged); }
    const QJsonArray& tiles() const { return tiles_; }

signals:
    void freeLotteryChanged();
    void betChanged();
    void playChanged();

private:
    void onPlay(const SocketEvent& reply, int charged);

    int freeLottery_ = 0;
    int bet_ = 0;
    int money_ = 0;
    QJsonArray tiles_;
};
