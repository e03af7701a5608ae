#include "services/rooms/STables.h"

#include "core/records/SLobby.h"

STables::STables(Hub&)
{
    connect(&SLobby::getInstance(), &SLobby::hallsReset, this, [this] {
        acTables_.clear();
        setState(NO);
    });
}
