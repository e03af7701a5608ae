#pragma once

#include "core/link/SSocketHTTP.h"
#include "core/popups/PopUp.h"
#include "core/popups/SPopUps.h"
#include "core/registry/CC.h"
#include "support/TestClient.h"

#include <QJsonArray>
#include <QStringList>

#include <vector>

/// A pop-up of some screen class: it counts its closes and, like the real ones, takes
/// itself off the queue as it closes.
class StandIn : public PopUp {
    Q_OBJECT
public:
    QString view() const override { return {}; }
    void close() override
    {
        ++closes;
        SPopUps::getInstance().remove(this);
    }
    int closes = 0;
};

class RoomsStandIn : public StandIn {
    Q_OBJECT
};
class TournamentStandIn : public StandIn {
    Q_OBJECT
};
class VisitBonusStandIn : public StandIn {
    Q_OBJECT
};
class ShopStandIn : public StandIn {
    Q_OBJECT
};
class BecomeLeaderStandIn : public StandIn {
    Q_OBJECT
};
class NotLeaderStandIn : public StandIn {
    Q_OBJECT
};

/// A whole client whose class registry holds the stand-ins, as the lobby would fill it.
class PopUpsTest : public ::testing::Test {
protected:
    PopUpsTest();

    SPopUps& popUps() { return SPopUps::getInstance(); }
    SSocketHTTP& link() { return SSocketHTTP::getInstance(); }
    /// Logs in over the socket as uid.
    void login(double uid = 7);
    /// The parameters of every call of that method, in order.
    std::vector<QJsonArray> sentParams(const QString& method) const;
    /// The sound clips played so far.
    const QStringList& clips() { return client.platform().audio_.clips; }
    /// The pop-up on screen as a T, or null.
    template <class T> T* shown() { return qobject_cast<T*>(popUps().selectedItemObject()); }

    TestClient client;
};
