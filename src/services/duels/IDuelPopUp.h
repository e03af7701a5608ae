#pragma once

#include "core/popups/PopUp.h"

#include <memory>

class UserInfoKobb;

/// A duel pop-up that the duel service makes from the class registry: it is handed
/// the other player and the stake before it is queued.
class IDuelPopUp : public PopUp {
    Q_OBJECT
public:
    using PopUp::PopUp;
    virtual void setUserInfo(std::shared_ptr<UserInfoKobb> user) = 0;
    virtual void setBet(int stake) = 0;
};
