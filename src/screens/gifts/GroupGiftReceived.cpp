/*
 * Opens the shop's gifts tab for the giver, from the button or the avatar.
 */
#include "screens/gifts/GroupGiftReceived.h"

#include "services/economy/SProducts.h"

void GroupGiftReceived::makeGift()
{
    // The record outlives the pop-up that closes here.
    const std::shared_ptr<UserInfoKobb> giver = userInfo();
    // With an unknown giver the button leaves the pop-up open, whereas the avatar tap below closes
    // it anyway.
    if (!giver || giver->uid() <= 0)
        return;
    close();
    SProducts::getInstance().showShop(SProducts::giftsTab, giver);
}

void GroupGiftReceived::onClickMakeGift()
{
    action("GroupGiftReceived.onClickMakeGift", [this] {
        play("click");
        makeGift();
    });
}

void GroupGiftReceived::onClickAvatar()
{
    action("GroupGiftReceived.onClickAvatar", [this] {
        play("click");
        // The shared copy keeps the record alive past close().
        const std::shared_ptr<UserInfoKobb> giver = userInfo();
        close();
        if (giver && giver->uid() > 0)
            SProducts::getInstance().showShop(SProducts::giftsTab, giver);
    });
}
