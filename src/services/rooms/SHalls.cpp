#include "services/rooms/SHalls.h"

#include "core/records/SLobby.h"

SHalls::SHalls(Hub&)
{
    connect(&SLobby::getInstance(), &SLobby::hallsReset, this, [this] {
        acHalls_.clear();
        setState(NO);
        setSelectedHall(nullptr);
        setHallId(0);
    });
}

void SHalls::setSelectedHall(std::shared_ptr<HallData> hall)
{
    if (hall == selectedHall_)
        return;
    selectedHall_ = std::move(hall);
    emit selectedHallChanged();
}
