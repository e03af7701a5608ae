#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QString>

/// A hall of the lobby: a room of tables at one stake, for VIPs only or open to all,
/// and in an all-in hall the stake is the player's whole balance. Its id never changes;
/// the other fields announce their changes so that the tabs follow them.
class HallData : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int bet READ bet WRITE setBet NOTIFY betChanged)
    Q_PROPERTY(bool vip READ vip WRITE setVip NOTIFY vipChanged)
    Q_PROPERTY(int timer READ timer WRITE setTimer NOTIFY timerChanged)
    Q_PROPERTY(bool allIn READ allIn WRITE setAllIn NOTIFY allInChanged)
public:
    HallData(qint32 id, QString name, qint32 bet, bool vip, qint32 timer, bool allIn)
        : id_(id)
        , name_(std::move(name))
        , bet_(bet)
        , vip_(vip)
        , timer_(timer)
        , allIn_(allIn)
    { }
    /// An ordinary hall, named by its stake.
    explicit HallData(qint32 id = 0, qint32 bet = 0)
        : HallData(id, QString::number(bet), bet, false, 0, false)
    { }

    qint32 id() const { return id_; }
    /// What the hall's tab shows: the stake, or the all-in title.
    const QString& name() const { return name_; }
    void setName(const QString& v) { assign(name_, v, this, &HallData::nameChanged); }
    /// The stake in chips.
    qint32 bet() const { return bet_; }
    void setBet(qint32 v) { assign(bet_, v, this, &HallData::betChanged); }
    bool vip() const { return vip_; }
    void setVip(bool v) { assign(vip_, v, this, &HallData::vipChanged); }
    /// The server's value, kept as it came: nothing in the client reads it.
    qint32 timer() const { return timer_; }
    void setTimer(qint32 v) { assign(timer_, v, this, &HallData::timerChanged); }
    bool allIn() const { return allIn_; }
    void setAllIn(bool v) { assign(allIn_, v, this, &HallData::allInChanged); }

signals:
    void nameChanged();
    void betChanged();
    void vipChanged();
    void timerChanged();
    void allInChanged();

private:
    const qint32 id_;
    QString name_;
    qint32 bet_;
    bool vip_;
    qint32 timer_;
    bool allIn_;
};
