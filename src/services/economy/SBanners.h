#pragma once

#include "core/Hub.h"
#include "platform/ObservableList.h"
#include "services/economy/Banner.h"

#include <QObject>

#include <memory>

struct SocketEvent;

/// The offers that the server sent for the strip under a match's result, and the one
/// to show now. Offers take turns: one position, shared by every event, moves on at
/// each choice and is never reset, so a new list continues from where the old one
/// stood. Showing the offer is the strip's.
class SBanners : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acPopUps READ acPopUpsModel CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(Banner* selectedItem READ selectedItemObject NOTIFY selectedItemChanged)
    TESSELO_SERVICE(SBanners)
public:
    explicit SBanners(Hub& hub);

    ObservableList<Banner>& acPopUps() { return acPopUps_; }
    ListModelBase* acPopUpsModel() { return &acPopUps_; }
    qint32 selectedIndex() const { return selectedIndex_; }
    const std::shared_ptr<Banner>& selectedItem() const { return selectedItem_; }
    Banner* selectedItemObject() const { return selectedItem_.get(); }
    /// The event of the last choice; -1 before the first.
    qint32 lastEventType() const { return lastEventType_; }

    /// Chooses the next offer for the event among those that may be shown now, or
    /// none. Always false.
    bool next(qint32 eventType);

signals:
    void selectedIndexChanged();
    void selectedItemChanged();

private:
    void onSetPopups(const SocketEvent& message);
    void select(std::shared_ptr<Banner> banner);

    ObservableList<Banner> acPopUps_;
    qint32 selectedIndex_ = -1;
    std::shared_ptr<Banner> selectedItem_;
    qint32 lastEventType_ = -1;
};
