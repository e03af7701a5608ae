#pragma once

#include "core/Hub.h"
#include "platform/ObservableList.h"
#include "services/tops/TopItem.h"

#include <QJsonArray>
#include <QObject>

struct SocketEvent;

/// The friends list: the friends leaderboard's own rows, kept in the order of their
/// places with the empty rows last. It fills them from the server's friends messages;
/// the board itself, its title and its tab are STops's, which it makes.
class SFriends : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acItems READ acItemsModel CONSTANT)
    TESSELO_SERVICE(SFriends)
public:
    explicit SFriends(Hub& hub);

    ObservableList<TopItem>& acItems() { return *acItems_; }
    ListModelBase* acItemsModel() { return acItems_; }
    std::shared_ptr<TopItem> getItem(double uid) const;
    /// Every row emptied and without place.
    void reset();
    /// A new row from the friend object at its place in the order; the row with the
    /// largest place then leaves, so the list keeps its length.
    std::shared_ptr<TopItem> add(const QJsonValue& friendObject);
    void set(const QJsonArray& friends);
    void update(const QJsonArray& friends);

private:
    void onFriends(const SocketEvent& message, bool whole);
    void sort();

    ObservableList<TopItem>* acItems_ = nullptr;
};
