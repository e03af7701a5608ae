/*
 * Turns bonus messages into ladder pop-ups, a dialog or a bare acknowledgement. Both ladder
 * messages go through ladder(), which pairs two lists by day, and fillLadder, which sets the same
 * properties from differently placed parameters. Apart from "haveVisitBonus", which has no
 * notification id, a message must pass SNotifications::show before it has any effect. A pop-up or
 * dialog then carries the id along, while a notice that is only acknowledged is confirmed here.
 */
#include "services/economy/SBonuses.h"

#include "core/global/SGlobal.h"
#include "core/link/Payload.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"

#include <QVariantMap>

#include <stdexcept>
#include <string>

namespace {

using namespace payload;

/// The ladder pop-up's fields, whichever message brought them.
void fillLadder(PopUp& popUp, const QVariantList& days, const QJsonValue& day, const QJsonValue& friendCount,
    const QJsonValue& friendMoney)
{
    // Properties are set by name, so any pop-up class that the registry supplies can be filled.
    popUp.setProperty("dataProvider", days);
    popUp.setProperty("day", toInt32(day));
    popUp.setProperty("friendCount", toInt32(friendCount));
    popUp.setProperty("friendMoney", toInt32(friendMoney));
}

} // namespace

SBonuses::SBonuses(Hub&)
{
    SSocketHTTP& server = link();
    // The inner callback copies the member pointer, because the parameters of this helper are gone
    // by the time a message arrives.
    const auto on
        = [this, &server](const char* name, void (SBonuses::*handler)(const SocketEvent&), int priority) {
              server.addEventListener(
                  QString::fromLatin1(name), this,
                  [this, handler](const SocketEvent& e) { (this->*handler)(e); }, priority);
          };
    on("haveVisitBonus", &SBonuses::onHaveVisitBonus, Priority::Highest);
    on("visitBonus", &SBonuses::onVisitBonus, Priority::Highest);
    on("vipBonus", &SBonuses::onVipBonus, Priority::Highest);
    on("registrationBonus", &SBonuses::onAcknowledged, Priority::Default);
    on("firstGamePlayed", &SBonuses::onAcknowledged, Priority::Default);
    on("firstGamePlayedToday", &SBonuses::onAcknowledged, Priority::Default);
}

QVariantList SBonuses::ladder(const QJsonValue& chips, const QJsonValue& lottery, const char* where)
{
    const int days = size(chips);
    // Seven chip values with six lottery values throw here, before a day is built; two lists of
    // size 0 give an empty ladder.
    if (days != size(lottery))
        throw std::logic_error(std::string(where) + "; arChips.length != arLottery.length");
    QVariantList out;
    for (int i = 0; i < days; ++i)
        out.append(QVariantMap{
            {"chips", toReal(at(chips, i))}, {"lottery", toReal(at(lottery, i))}, {"day", i + 1}});
    return out;
}

void SBonuses::onHaveVisitBonus(const SocketEvent& message)
{
    const PopUpClass& cls = CC::getInstance().GroupHaveVisitBonus;
    // Built before the class is checked, so lists of unequal length throw even when no pop-up is
    // registered.
    const QVariantList days = ladder(message.param(1), message.param(2), "onHaveVisitBonus");
    if (!cls)
        return;
    std::shared_ptr<PopUp> popUp = cls.make();
    fillLadder(*popUp, days, message.param(0), message.param(4), message.param(5));
    SPopUps::getInstance().push(std::move(popUp));
}

void SBonuses::onVisitBonus(const SocketEvent& message)
{
    // Tested before SNotifications is asked, so a message of another length leaves the notices
    // untouched.
    if (size(message.params) != visitBonusParams)
        return;
    const qint32 id = toInt32(message.param(0));
    if (!SNotifications::getInstance().show(id))
        return;
    const CC& cc = CC::getInstance();
    SPopUps& popUps = SPopUps::getInstance();
    // The ladder takes the tournament pop-up's place, even when its lists turn out bad.
    if (cc.GroupTournament)
        popUps.removeByClass(cc.GroupTournament);
    // The day, the lists and the friend figures stand two places later than in "haveVisitBonus":
    // the day at 2 instead of 0, the friend count at 6 instead of 4.
    const QVariantList days = ladder(message.param(3), message.param(4), "onVisitBonus");
    if (!cc.GroupVisitBonus)
        return;
    std::shared_ptr<PopUp> popUp = cc.GroupVisitBonus.make();
    popUp->setProperty("notificationId", id);
    fillLadder(*popUp, days, message.param(2), message.param(6), message.param(7));
    popUps.push(std::move(popUp));
}

void SBonuses::onVipBonus(const SocketEvent& message)
{
    const qint32 id = toInt32(message.param(0));
    SNotifications& notifications = SNotifications::getInstance();
    if (!notifications.show(id))
        return;
    const double freeGames = toReal(message.param(2));
    const qint32 freeGifts = toInt32(message.param(3));
    // Stored before the state is checked, so the number of free gifts is updated even when no
    // dialog opens.
    SLobby::getInstance().userInfo().setFreeGifts(freeGifts);
    // Outside the lobby no dialog will carry the id, so it is confirmed at once.
    if (SGlobal::getInstance().state() != SGlobal::LOBBY) {
        notifications.confirm(id);
        return;
    }
    const SLocals& texts = SLocals::getInstance();
    // Number and noun are separate placeholders, which lets suffix choose the noun for the number
    // it is given.
    const QString text = fillPlaceholders(texts.text("popUpVipBonusText"),
        {{QStringLiteral("_numFreeGames"), numberText(freeGames)},
            {QStringLiteral("_freeGames"), texts.suffix(QStringLiteral("game"), freeGames)},
            {QStringLiteral("_numFreeGifts"), QString::number(freeGifts)},
            {QStringLiteral("_freeGifts"), texts.suffix(QStringLiteral("freeGift"), freeGifts)}});
    const CC& cc = CC::getInstance();
    DialogOptions options;
    options.title = texts.text("popUpVipBonusTitle");
    options.imageLeft = cc.MCIconVIP;
    options.notificationId = id;
    SPopUps::getInstance().dialog(cc.GroupPopUp, text, std::move(options));
}

void SBonuses::onAcknowledged(const SocketEvent& message)
{
    const qint32 id = toInt32(message.param(0));
    SNotifications& notifications = SNotifications::getInstance();
    // An id that show refuses is not confirmed again.
    if (notifications.show(id))
        notifications.confirm(id);
}
