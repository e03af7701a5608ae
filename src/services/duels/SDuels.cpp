/*
 * Turns the server's duel messages and replies into pop-ups, toasts and refusals. Each listener
 * reads a DuelOffer from the message, or from what was held with the original call, and the
 * player's current state decides what is shown. Request and refusal pop-ups are made through the
 * class registry, given their data and then queued. One shared timer, restarted by duel events,
 * clears the refusal notes.
 */
#include "services/duels/SDuels.h"

#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/UserInfoKobb.h"
#include "core/registry/CC.h"
#include "core/texts/SLocals.h"
#include "services/duels/IDuelPopUp.h"
#include "services/rooms/STables.h"

#include <QJsonArray>
#include <QVariantMap>

#include <stdexcept>

namespace {

/// The other player and the stake from params [0] to [3].
DuelOffer offerOf(const QJsonValue& params)
{
    using namespace payload;
    return {toReal(at(params, 0)), toText(at(params, 1)), toText(at(params, 2)), toInt32(at(params, 3))};
}

/// The player held with a call, at the stake given.
DuelOffer heldOffer(const SocketEvent& reply, int bet)
{
    // The reply does not name the other player, so the details kept in the call's customParams are
    // used; without a call they come out as 0 and empty texts.
    const QVariantMap held = reply.call ? reply.call->customParams.toMap() : QVariantMap();
    return {
        held.value("id").toDouble(), held.value("name").toString(), held.value("avatarUrl").toString(), bet};
}

} // namespace

SDuels::SDuels(Hub& hub)
    : hub_(hub)
{
    SSocketHTTP& server = link();
    server.addEventListener("requestGame", this, [this](const SocketEvent& e) { onRequestGame(e); });
    server.addEventListener("gameRequested", this, [this](const SocketEvent& e) { onGameRequested(e); });
    server.addEventListener(
        "acceptGameRequest", this, [this](const SocketEvent& e) { onAcceptGameRequest(e); });
    server.addEventListener(
        "gameRequestRefused", this, [this](const SocketEvent& e) { onGameRequestRefused(e); });
    server.addEventListener(
        "gameRequestCanceled", this, [this](const SocketEvent& e) { onGameRequestCanceled(e); });
}

// The pending timer is dropped along with the service.
SDuels::~SDuels() { hub_.clock().cancel(removal_); }

std::shared_ptr<UserInfoKobb> SDuels::player(const DuelOffer& offer)
{
    auto user = std::make_shared<UserInfoKobb>(offer.uid, offer.name, offer.avatarUrl, QString());
    user->setOnline(true);
    return user;
}

bool SDuels::tournamentOnScreen() const
{
    return CC::getInstance().GroupTournament.isInstance(SPopUps::getInstance().selectedItemObject());
}

bool SDuels::busy() const
{
    // onGameRequested() tests the same three conditions apart, because a game gets no toast while
    // the other two do.
    return SGlobal::getInstance().state() == SGlobal::GAME || STables::getInstance().state() != STables::NO
        || tournamentOnScreen();
}

void SDuels::refuse(double uid) { link().call(QStringLiteral("refuseGameRequest"), {uid}); }

void SDuels::onGameRequested(const SocketEvent& message)
{
    // Without an array there is no uid to refuse and nobody to show, so the message is rejected
    // before offerOf() reads it.
    if (!message.params.isArray())
        throw std::invalid_argument("SDuels.onGameRequested; !event.params");
    const DuelOffer offer = offerOf(message.params);
    // The order of the tests matters: a running game refuses silently, a table or the tournament
    // pop-up refuses and shows a toast, other queued pop-ups give a toast without refusal, and an
    // empty queue opens the request at once.
    if (SGlobal::getInstance().state() == SGlobal::GAME) {
        refuse(offer.uid);
    } else if (STables::getInstance().state() != STables::NO || tournamentOnScreen()) {
        refuse(offer.uid);
        addPopUpSmall(offer);
    } else if (SPopUps::getInstance().length() > 0) {
        addPopUpSmall(offer);
    } else {
        addPopUpDuelRequest(offer);
    }
}

void SDuels::addPopUpSmall(const DuelOffer& offer)
{
    SPopUpsSmall2& layer = SPopUpsSmall2::getInstance();
    // Clearing the layer first means a newer challenge replaces the toast of an older one.
    layer.removeAll();
    const QString label = SLocals::shortNumber(offer.bet, true);
    layer.small(
        player(offer)->photo(), label,
        [offer] {
            // The queue is emptied before the request is pushed. The lambda holds its own copy of
            // the offer, as the caller's reference is gone by the time of a tap.
            SPopUps::getInstance().removeAll(true);
            SDuels::getInstance().addPopUpDuelRequest(offer);
        },
        duelSound, 0);
}

void SDuels::addPopUpDuelRequest(const DuelOffer& offer)
{
    const PopUpClass& slot = CC::getInstance().GroupDuelRequest;
    // With no class registered nothing is shown, and the removal timer is left as it was.
    if (!slot)
        return;
    restartRemoval();
    std::shared_ptr<PopUp> made = slot.make();
    // Player and stake are set before the push, so the pop-up is complete when queued; a class
    // that is no IDuelPopUp is queued without them.
    if (auto* request = qobject_cast<IDuelPopUp*>(made.get())) {
        request->setUserInfo(player(offer));
        request->setBet(offer.bet);
    }
    SPopUps::getInstance().push(std::move(made));
}

void SDuels::showDuelRefuse(const DuelOffer& offer)
{
    const PopUpClass& slot = CC::getInstance().GroupDuelRefuse;
    if (!slot)
        return;
    restartRemoval();
    std::shared_ptr<PopUp> made = slot.make();
    if (auto* note = qobject_cast<IDuelPopUp*>(made.get())) {
        note->setUserInfo(player(offer));
        note->setBet(offer.bet);
    }
    SPopUps::getInstance().push(std::move(made));
}

void SDuels::restartRemoval()
{
    // Cancelling first keeps a single timer. A note shown at 0 s followed by another duel event at
    // 3 s is removed at 7 s, not at 4 s. Only pop-ups of the refusal class go; requests stay.
    Clock& clock = hub_.clock();
    clock.cancel(removal_);
    removal_ = clock.after(refuseRemoval, this, [] {
        if (const PopUpClass& notes = CC::getInstance().GroupDuelRefuse)
            SPopUps::getInstance().removeByClass(notes);
    });
}

void SDuels::onRequestGame(const SocketEvent& reply)
{
    // Only a failed request of the player's own leads to a note; success needs nothing here, and a
    // busy player is not disturbed.
    if (!reply.isReply() || !reply.error || busy())
        return;
    // The stake is the second parameter of the call as it was sent.
    showDuelRefuse(heldOffer(reply, payload::toInt32(payload::at(reply.call->params, 1))));
}

void SDuels::onAcceptGameRequest(const SocketEvent& reply)
{
    if (!reply.isReply())
        return;
    if (!reply.error) {
        restartRemoval();
        return;
    }
    const int code = reply.error->codeInt();
    // For these two codes the open request can no longer be accepted, so it is removed before the
    // note appears. The note gets a stake of 0, as none is read from the call here.
    if (code == challengeGone || code == challengerGone) {
        if (const PopUpClass& requests = CC::getInstance().GroupDuelRequest)
            SPopUps::getInstance().removeByClass(requests);
        showDuelRefuse(heldOffer(reply, 0));
    } else {
        SPopUps::getInstance().alertAndShop();
    }
}

void SDuels::onGameRequestRefused(const SocketEvent& message)
{
    if (!busy())
        showDuelRefuse(offerOf(message.params));
}

// A cancellation shows nothing itself; it only restarts the countdown for the notes.
void SDuels::onGameRequestCanceled(const SocketEvent&) { restartRemoval(); }
