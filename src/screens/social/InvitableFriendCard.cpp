#include "screens/social/InvitableFriendCard.h"

#include "core/Hub.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"

InvitableFriendCard::InvitableFriendCard(std::chrono::milliseconds period, QObject* parent)
    : QObject(parent)
    , timer_(Hub::running().clock(), period, 0, this)
{
    connect(&timer_, &Timer::tick, this, [this] { showNext(); });
    timer_.start();
}

// The timer ends with the card, and with it the card's subscriptions.
InvitableFriendCard::~InvitableFriendCard() = default;

void InvitableFriendCard::showNext()
{
    auto next = SSocials::getInstance().getNextInvitableFriendUserInfo();
    if (next == shown_)
        return;
    shown_ = std::move(next);
    emit shownChanged();
}
