/*
 * Builds a pop-up from a gift notice, whichever way the gift went. Both messages share onGift; the
 * received flag picks the pop-up class and the Layout that says where the other player and the
 * gift stand in the parameters. The pop-up is filled completely before it is queued.
 */
#include "services/economy/SGifts.h"

#include "core/global/SGlobal.h"
#include "core/link/Payload.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/popups/UserInfoPopUp.h"
#include "core/records/UserInfoKobb.h"
#include "core/registry/CC.h"
#include "core/texts/SLocals.h"

namespace {

using namespace payload;

/// Where each message keeps the other player and the gift.
struct Layout {
    int userId;
    int name;
    int photo;
    int description;
    int icon;
};
// The giver is read from places 2 to 4 and the gift from 7 and 8; in a presented gift the gift
// comes first, at 5 and 6, and the receiver follows from 7.
constexpr Layout receivedLayout{2, 3, 4, 7, 8};
constexpr Layout presentedLayout{7, 8, 9, 5, 6};

} // namespace

SGifts::SGifts(Hub&)
{
    SSocketHTTP& server = link();
    server.addEventListener(
        QStringLiteral("giftReceived"), this, [this](const SocketEvent& e) { onGift(e, true); },
        Priority::Highest);
    server.addEventListener(
        QStringLiteral("giftPresented"), this, [this](const SocketEvent& e) { onGift(e, false); },
        Priority::Highest);
}

void SGifts::onGift(const SocketEvent& message, bool received)
{
    // Comes before the question to SNotifications, so during a match this handler does not touch
    // the notice at all.
    if (SGlobal::getInstance().state() == SGlobal::GAME)
        return;
    const qint32 id = toInt32(message.param(0));
    if (!SNotifications::getInstance().show(id))
        return;
    const CC& cc = CC::getInstance();
    const PopUpClass& cls = received ? cc.GroupGiftReceived : cc.GroupGiftPurchased;
    if (!cls)
        return;
    const Layout& at = received ? receivedLayout : presentedLayout;
    std::shared_ptr<PopUp> popUp = cls.make();
    popUp->setProperty("notificationId", id);
    // Only a UserInfoPopUp can take the other player; another class is still shown, without that
    // record.
    if (auto* about = qobject_cast<UserInfoPopUp*>(popUp.get()))
        about->setUserInfo(std::make_shared<UserInfoKobb>(toReal(message.param(at.userId)),
            toText(message.param(at.name)), toText(message.param(at.photo)), QString()));
    popUp->setProperty("productDescription",
        SLocals::getInstance().getFromJSON(toText(message.param(at.description))).value_or(QString()));
    popUp->setProperty("iconURI", toText(message.param(at.icon)));
    SPopUps::getInstance().push(std::move(popUp));
}
