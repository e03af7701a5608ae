/*
 * Closes the sent-gift pop-up on an avatar tap, then opens the receiver's profile from a held
 * pointer.
 */
#include "screens/gifts/GroupGiftPurchased.h"

#include "core/global/SGlobal.h"

void GroupGiftPurchased::onClickAvatar()
{
    action("GroupGiftPurchased.onClickAvatar", [this] {
        play("click");
        const std::shared_ptr<UserInfoKobb> receiver = userInfo();
        close();
        SGlobal::getInstance().showUserInfo(receiver);
    });
}
