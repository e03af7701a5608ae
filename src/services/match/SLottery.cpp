#include "services/match/SLottery.h"

#include "core/link/SSocketHTTP.h"
#include "core/popups/SNotifications.h"
#include "core/records/SLobby.h"

namespace {

using namespace payload;

/// The announcement carries the price, a field the client does not read, and then
/// the prizes.
constexpr int announcementMinimum = 2;

} // namespace

SLottery::SLottery(Hub&)
{
    SSocketHTTP& server = link();
    server.addEventListener(
        QStringLiteral("setLottery"), this,
        [this](const SocketEvent& e) {
            if (e.error || size(e.params) < announcementMinimum)
                return;
            assign(bet_, toInt32(e.param(0)), this, &SLottery::betChanged);
        },
        Priority::Highest);
    server.addEventListener(
        QStringLiteral("haveFreeLottery"), this,
        [this](const SocketEvent& e) {
            if (!e.error)
                assign(freeLottery_, toInt32(e.param(0)), this, &SLottery::freeLotteryChanged);
        },
        Priority::Highest);
    server.addEventListener(
        QStringLiteral("playLottery"), this, [this](const SocketEvent& e) { onPlay(e, playPrice); },
        Priority::Highest);
    server.addEventListener(
        QStringLiteral("playFreeLottery"), this, [this](const SocketEvent& e) { onPlay(e, 0); },
        Priority::Highest);
    // The bonus service has shown this id already, so asking again acknowledges it
    // at once; its free games reach the count through "haveFreeLottery" only.
    server.addEventListener(QStringLiteral("vipBonus"), this,
        [](const SocketEvent& e) { SNotifications::getInstance().show(toInt32(e.param(0))); });
}

void SLottery::onPlay(const SocketEvent& reply, int charged)
{
    if (!reply.isReply())
        return;
    if (reply.error) {
        // The price left the balance when the play was sent; a refused play costs nothing.
        if (charged > 0) {
            UserInfoKobb& self = SLobby::getInstance().userInfo();
            self.setMoney(self.money() + charged);
        }
        return;
    }
    const QJsonValue result = reply.result.value_or(QJsonValue());
    tiles_ = field(result, "tiles").toArray();
    setMoney(toInt32(field(result, "money")));
    emit playChanged();
    assign(freeLottery_, toInt32(field(result, "free")), this, &SLottery::freeLotteryChanged);
}
