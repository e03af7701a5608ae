#pragma once

#include "core/Hub.h"
#include "core/records/UserInfoKobb.h"

#include <QObject>

#include <memory>

/// The own player and what the lobby shows of the whole game. It owns the own record,
/// which the link, the player service and the social connector keep current.
class SLobby : public QObject {
    Q_OBJECT
    Q_PROPERTY(UserInfoKobb* userInfo READ userInfoObject CONSTANT)
    TESSELO_SERVICE(SLobby)
public:
    explicit SLobby(Hub& hub);

    UserInfoKobb& userInfo() { return *userInfo_; }
    const std::shared_ptr<UserInfoKobb>& userInfoShared() const { return userInfo_; }
    UserInfoKobb* userInfoObject() { return userInfo_.get(); }

private:
    std::shared_ptr<UserInfoKobb> userInfo_;
};
