/*
 * Fills a small gift note, times it and answers taps on it. fill() sets what title() and text()
 * are built from, added() keeps the layer's callback and starts the countdown, and both the
 * countdown and a tap end in close(). The closed_ flag lets only the first close() empty the
 * layer.
 */
#include "screens/gifts/GiftNote.h"

#include "core/Hub.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "services/economy/SProducts.h"
#include "services/match/SGame.h"

GiftNote::GiftNote(QObject* parent)
    : PopUp(parent)
{
    connect(&SLocals::getInstance(), &SLocals::change, this, &GiftNote::fieldsChanged);
}

void GiftNote::fill(std::shared_ptr<UserInfoKobb> user, const QString& description, const QString& icon)
{
    userInfo_ = std::move(user);
    productDescription_ = description;
    iconURI_ = icon;
    emit fieldsChanged();
}

QString GiftNote::title() const { return SLocals::getInstance().text(titleKey()); }

QString GiftNote::text() const
{
    return fillPlaceholders(SLocals::getInstance().text(textKey()),
        {{QStringLiteral("_gift"), productDescription_},
            {QStringLiteral("_name"), userInfo_ ? userInfo_->name() : QString()}});
}

void GiftNote::added(std::function<void()> emptyLayer)
{
    emptyLayer_ = std::move(emptyLayer);
    // A second added() must not leave an earlier countdown running, since closing_ remembers only
    // one handle.
    cancelClosing();
    closing_ = Hub::running().clock().after(lifetime, this, [this] {
        // The handle has just fired, so it is zeroed before close() could cancel it.
        closing_ = 0;
        close();
    });
}

void GiftNote::removed() { cancelClosing(); }

void GiftNote::cancelClosing()
{
    if (closing_ != 0)
        Hub::running().clock().cancel(closing_);
    closing_ = 0;
}

void GiftNote::close()
{
    if (std::exchange(closed_, true))
        return;
    cancelClosing();
    // The callback is moved out first, so the member is already empty while the layer does its
    // work.
    if (const std::function<void()> emptyLayer = std::exchange(emptyLayer_, {}))
        emptyLayer();
}

void GroupGiftReceivedSmall::makeGift()
{
    const std::shared_ptr<UserInfoKobb>& giver = userInfo();
    // A uid of 0 or below counts as no known giver.
    if (!giver || giver->uid() <= 0)
        return;
    const SGame& game = SGame::getInstance();
    if (game.single() || game.lottery())
        return;
    SProducts::getInstance().showShop(SProducts::giftsTab, giver);
}

void GroupGiftReceivedSmall::onClick()
{
    if (closed())
        return;
    guarded(Hub::running().clock(), "GroupGiftReceivedSmall.onClick", [this] {
        SSounds::getInstance().play(QStringLiteral("click"));
        // The layer keeps the closed note until a later turn.
        close();
        makeGift();
    });
}
