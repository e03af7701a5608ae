#include "core/popups/PopUpsFixture.h"

PopUpsTest::PopUpsTest()
{
    client.app().initialize();
    // The queue matches classes against these entries, so a pushed RoomsStandIn is what hasClass()
    // finds under GroupRooms.
    CC& cc = CC::getInstance();
    cc.GroupRooms = PopUpClass::of<RoomsStandIn>();
    cc.GroupTournament = PopUpClass::of<TournamentStandIn>();
    cc.GroupVisitBonus = PopUpClass::of<VisitBonusStandIn>();
    cc.GroupShop = PopUpClass::of<ShopStandIn>();
    cc.GroupBecomeLeader = PopUpClass::of<BecomeLeaderStandIn>();
    cc.GroupNotLeader = PopUpClass::of<NotLeaderStandIn>();
}

void PopUpsTest::login(double uid)
{
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    // Answers the auth call just sent, so tests may use the link right after login().
    client.acceptLogin(uid);
}

std::vector<QJsonArray> PopUpsTest::sentParams(const QString& method) const
{
    std::vector<QJsonArray> params;
    for (const SentCall& c : client.sent()) {
        if (c.method == method)
            params.push_back(c.params);
    }
    return params;
}
