#pragma once

#include "core/popups/PopUp.h"

#include <memory>

class UserInfo;

/// A pop-up about one player, such as a profile: whoever makes one from the class
/// registry hands it the record before queueing it.
class UserInfoPopUp : public PopUp {
    Q_OBJECT
public:
    using PopUp::PopUp;
    virtual void setUserInfo(std::shared_ptr<UserInfo> user) = 0;
};
