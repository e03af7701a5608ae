#include "services/duels/DuelsFixture.h"

DuelsTest::DuelsTest()
{
    CC& cc = CC::getInstance();
    cc.GroupDuelRequest = PopUpClass::of<RequestStandIn>();
    cc.GroupDuelRefuse = PopUpClass::of<RefuseStandIn>();
    SDuels::getInstance();
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    client.clearSent();
}
