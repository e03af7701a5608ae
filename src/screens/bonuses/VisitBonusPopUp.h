#pragma once

#include "core/popups/PopUp.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// What both daily-bonus ladders share: the days with their chips and lottery plays,
/// the day reached, the invited friends and what they earned, the texts with their
/// placeholders filled, the choice of each day's cell, the close button and the keys,
/// and a leave of the modal queue once. Filled once by the bonus service before it is
/// queued; what a tap on the body does is each ladder's own.
class VisitBonusPopUp : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProvider WRITE setDataProvider NOTIFY fieldsChanged)
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY fieldsChanged)
    Q_PROPERTY(int friendCount READ friendCount WRITE setFriendCount NOTIFY fieldsChanged)
    Q_PROPERTY(int friendMoney READ friendMoney WRITE setFriendMoney NOTIFY fieldsChanged)
    Q_PROPERTY(QString title READ title NOTIFY fieldsChanged)
    Q_PROPERTY(QString text READ text NOTIFY fieldsChanged)
    Q_PROPERTY(QString textInviteFriends READ textInviteFriends NOTIFY fieldsChanged)
    Q_PROPERTY(QString textFriends READ textFriends NOTIFY fieldsChanged)
    Q_PROPERTY(bool invites READ invites CONSTANT)
public:
    static constexpr int enterKey = 13;
    static constexpr int escapeKey = 27;

    explicit VisitBonusPopUp(QObject* parent = nullptr);

    const QVariantList& dataProvider() const { return dataProvider_; }
    void setDataProvider(const QVariantList& days);
    /// The day reached: days up to it count as reached; 0 none.
    int day() const { return day_; }
    void setDay(int day);
    int friendCount() const { return friendCount_; }
    void setFriendCount(int count);
    int friendMoney() const { return friendMoney_; }
    void setFriendMoney(int chips);
    bool closed() const { return closed_; }
    /// Whether a tap on the body invites friends.
    virtual bool invites() const { return false; }

    QString title() const;
    QString text() const;
    QString textInviteFriends() const;
    QString textFriends() const;

    /// The cell that draws a day of a ladder of count days, with reached the day reached.
    static QString cellFor(int itemDay, int count, int reached);
    /// The cell of the day at that index of dataProvider.
    Q_INVOKABLE QString itemRenderer(int index) const;

    Q_INVOKABLE void onClickClose();
    /// A tap on the body.
    Q_INVOKABLE virtual void onClickBody() { }
    Q_INVOKABLE void key(int charCode);

    /// Leaves the queue, once.
    void close() override;

signals:
    void fieldsChanged();

protected:
    template <class F> void action(const char* where, F&& body);
    static void play(const char* clip);

private:
    QVariantList dataProvider_;
    int day_ = 0;
    int friendCount_ = 0;
    int friendMoney_ = 0;
    bool closed_ = false;
};

#include "core/Hub.h"

template <class F> void VisitBonusPopUp::action(const char* where, F&& body)
{
    if (!closed_)
        guarded(Hub::running().clock(), where, std::forward<F>(body));
}
