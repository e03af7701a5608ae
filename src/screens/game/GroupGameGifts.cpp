/*
 * Turns the server's two gift notices into one small note on the game screen, held in note_ and
 * read by the view through groupPopUpsSmall. Each handler has makeNote build its kind of note from
 * the positions its own message uses, and showGiftNote then swaps it in for whatever gift was
 * showing.
 */
#include "screens/game/GroupGame.h"

#include "core/link/Payload.h"
#include "core/link/SocketEvent.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/registry/CC.h"
#include "core/texts/SLocals.h"
#include "screens/gifts/GiftNote.h"

namespace {

using namespace payload;

// The ints are positions in the message's parameters, not values, and they differ between the two
// notices.
template <class Note>
std::shared_ptr<GiftNote> makeNote(
    const SocketEvent& message, int userId, int name, int photo, int description, int icon)
{
    auto note = std::make_shared<Note>();
    note->fill(std::make_shared<UserInfoKobb>(toReal(message.param(userId)), toText(message.param(name)),
                   toText(message.param(photo)), QString()),
        SLocals::getInstance().getFromJSON(toText(message.param(description))).value_or(QString()),
        toText(message.param(icon)));
    return note;
}

} // namespace

PopUp* GroupGame::groupPopUpsSmall() const { return note_.get(); }

void GroupGame::onGiftReceived(const SocketEvent& message)
{
    showGiftNote(toInt32(message.param(0)), makeNote<GroupGiftReceivedSmall>(message, 2, 3, 4, 7, 8));
}

void GroupGame::onGiftPresented(const SocketEvent& message)
{
    showGiftNote(toInt32(message.param(0)), makeNote<GroupGiftPurchasedSmall>(message, 7, 8, 9, 5, 6));
}

void GroupGame::showGiftNote(qint32 id, std::shared_ptr<GiftNote> note)
{
    // An id refused here leaves the present note and pop-ups untouched.
    SNotifications& notifications = SNotifications::getInstance();
    // Outside a match the gifts service has shown this id already, and this stops.
    if (!notifications.show(id))
        return;
    notifications.confirm(id);
    const CC& cc = CC::getInstance();
    SPopUps& popUps = SPopUps::getInstance();
    if (cc.GroupGiftPurchased)
        popUps.removeByClass(cc.GroupGiftPurchased);
    if (cc.GroupGiftReceived)
        popUps.removeByClass(cc.GroupGiftReceived);
    emptyPopUpsSmall();
    note_ = std::move(note);
    note_->added([this] { emptyPopUpsSmall(); });
    emit groupPopUpsSmallChanged();
}

void GroupGame::emptyPopUpsSmall()
{
    if (!note_)
        return;
    // The note moves to a local before removed() runs, so a nested call finds note_ null and
    // returns. The signal lets the view drop its pointer while the note still lives.
    std::shared_ptr<GiftNote> gone = std::move(note_);
    note_.reset();
    gone->removed();
    emit groupPopUpsSmallChanged();
    // A note that closes itself is still in its own call.
    releaseLater(hub_.clock(), this, std::move(gone));
}
