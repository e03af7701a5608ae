#include "core/records/SLobby.h"

#include "core/texts/SLocals.h"

SLobby::SLobby(Hub&)
    : userInfo_(std::make_shared<UserInfoKobb>(0, SLocals::getInstance().text("guest")))
{ }
