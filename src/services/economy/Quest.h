#pragma once

#include "platform/Observable.h"
#include "platform/ObservableList.h"
#include "platform/Timer.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

/// One quest of the player as the server keeps it: a goal count, the progress towards
/// it, an optional time limit that counts down here once a second, and a prize in chips,
/// VIP time or both. description is a server text in several languages whose chosen
/// text holds the title, the wall-post message and its confirmation, split by "?";
/// iconUri is the picture, with the wall post's picture after its last "?". Which
/// quests exist and when they move on is the server's.
class Quest : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id NOTIFY changed)
    Q_PROPERTY(QString iconUri READ iconUri NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(int winCount READ winCount NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(double endTime READ endTime NOTIFY changed)
    Q_PROPERTY(double endDate READ endDate NOTIFY endDateChanged)
    Q_PROPERTY(int moneyPrize READ moneyPrize NOTIFY changed)
    Q_PROPERTY(double vipPrize READ vipPrize NOTIFY changed)
    Q_PROPERTY(double vipDate READ vipDate NOTIFY changed)
    Q_PROPERTY(QString info READ info NOTIFY changed)
    Q_PROPERTY(bool goalReached READ goalReached NOTIFY changed)
public:
    static constexpr int NOT_STARTED = 0;
    static constexpr int STARTED = 1;
    static constexpr int PRIZE_NOT_COLLECTED = 2;
    static constexpr int COMPLETED = 3;
    static constexpr int ENDED = 4;
    static constexpr auto tick = 1000ms;

    explicit Quest(const QJsonValue& object, QObject* parent = nullptr);

    /// Reads the keys that the object carries; the others keep their values. True when
    /// the object reports the goal reached without a status of its own: there is then
    /// news for the player.
    bool unserialize(const QJsonValue& object);

    qint32 id() const { return id_; }
    const QString& iconUri() const { return iconUri_; }
    const QString& description() const { return description_; }
    qint32 status() const { return status_; }
    void setStatus(qint32 status);
    qint32 winCount() const { return winCount_; }
    qint32 count() const { return count_; }
    double endTime() const { return endTime_; }
    /// The time left now, in milliseconds; 0 for a quest without a time limit.
    double endDate() const { return endDate_; }
    qint32 moneyPrize() const { return moneyPrize_; }
    double vipPrize() const { return vipPrize_; }
    double vipDate() const { return vipDate_; }
    const QString& info() const { return info_; }
    bool goalReached() const { return count_ >= winCount_; }
    const Timer& timer() const { return timer_; }

    /// The order of the quest list: quests without a page first, then by page address,
    /// the larger chips prize first among equals.
    static bool before(const Quest& a, const Quest& b);

signals:
    void changed();
    void endDateChanged();

private:
    void onTick();

    qint32 id_ = 0;
    QString iconUri_;
    QString description_;
    qint32 status_ = NOT_STARTED;
    qint32 winCount_ = 0;
    qint32 count_ = 0;
    double endTime_ = 0;
    double endDate_ = 0;
    qint32 moneyPrize_ = 0;
    double vipPrize_ = 0;
    double vipDate_ = 0;
    QString info_;
    Timer timer_;
};

/// The quest list of a run. Once it has been sorted it stays sorted: quests added later
/// take their places in the order.
class QuestList : public ObservableList<Quest> {
public:
    using ObservableList<Quest>::ObservableList;

    void sort();
    bool sorted() const { return sorted_; }
    /// Adds the quest at its place in the order, or at the end while unsorted.
    void place(Ptr quest);

private:
    bool sorted_ = false;
};
