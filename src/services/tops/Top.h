#pragma once

#include "platform/ObservableList.h"
#include "services/tops/TopItem.h"

#include <QJsonArray>
#include <QObject>
#include <QString>

/// One leaderboard: its id, its tab title and its rows, made with their final number.
/// Which rows a message fills is decided here; the messages themselves are STops's.
class Top : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(ListModelBase* acItems READ acItemsModel CONSTANT)
public:
    /// withoutPlace makes every row a row without place; else rows are placed 1 to rows.
    Top(qint32 id, int rows, bool withoutPlace = false);

    qint32 id() const { return id_; }
    QString name() const { return name_; }
    ObservableList<TopItem>& acItems() { return acItems_; }
    const ObservableList<TopItem>& acItems() const { return acItems_; }
    ListModelBase* acItemsModel() { return &acItems_; }

    /// Takes the title of the id: a fixed text for the server's boards, the current
    /// tournament's name for its board; any other id keeps what it has.
    void updateName();
    /// The first row whose player has this id.
    std::shared_ptr<TopItem> getItem(double uid) const;
    /// The first row with this place.
    std::shared_ptr<TopItem> getItemByPlace(double place) const;
    /// Every row emptied and placed by its position.
    void reset();
    /// The whole board anew: the rows in order, as many as fit.
    void set(const QJsonArray& rows);
    /// Only the rows whose places the objects name.
    void update(const QJsonArray& rows);

signals:
    void nameChanged();

private:
    const qint32 id_;
    QString name_;
    ObservableList<TopItem> acItems_;
};
