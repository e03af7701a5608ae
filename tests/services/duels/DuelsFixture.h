#pragma once

#include "core/global/SGlobal.h"
#include "core/popups/GroupPopUpSmall.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/UserInfoKobb.h"
#include "services/duels/IDuelPopUp.h"
#include "services/duels/SDuels.h"
#include "services/rooms/RoomsFixture.h"

/// A duel pop-up of the registry that keeps what it was handed and counts its closes.
class DuelStandIn : public IDuelPopUp {
    Q_OBJECT
public:
    QString view() const override { return {}; }
    void setUserInfo(std::shared_ptr<UserInfoKobb> u) override { user = std::move(u); }
    void setBet(int stake) override { bet = stake; }
    void close() override
    {
        ++closes;
        SPopUps::getInstance().remove(this);
    }
    std::shared_ptr<UserInfoKobb> user;
    int bet = -1;
    int closes = 0;
};
class RequestStandIn : public DuelStandIn {
    Q_OBJECT
};
class RefuseStandIn : public DuelStandIn {
    Q_OBJECT
};

/// A logged-in client in the lobby with the duel service made after the tables, and a
/// challenger who sends challenges.
class DuelsTest : public RoomsTest {
protected:
    static constexpr double challengerUid = 11;

    DuelsTest();

    SPopUpsSmall2& toasts() { return SPopUpsSmall2::getInstance(); }
    void challenge(int bet = 500, const QString& name = QStringLiteral("Desmond"))
    {
        client.message("gameRequested", {challengerUid, name, QString(), bet});
    }
    /// The toast on layer 2 once the layer has moved on.
    GroupPopUpSmall* toast()
    {
        client.advance(ToastQueue::nextToast);
        return qobject_cast<GroupPopUpSmall*>(toasts().selectedItemObject());
    }
    template <class T> T* shownAfterStep() { return qobject_cast<T*>(onScreen()); }
};
