#include "core/popups/GroupPopUpSmall.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/global/SGlobal.h"
#include "core/popups/SPopUps.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"

#include <cmath>

GroupPopUpSmall::GroupPopUpSmall(QObject* parent)
    : PopUp(parent)
{ }

GroupPopUpSmall::~GroupPopUpSmall()
{
    if (Hub::isRunning())
        Hub::running().clock().cancel(selfClose_);
}

void GroupPopUpSmall::shown()
{
    onScreen_ = true;
    // Nothing to wait for: the toast shows without a picture at once.
    if (picture().isEmpty())
        pictureNotLoaded();
}

void GroupPopUpSmall::hidden() { onScreen_ = false; }

void GroupPopUpSmall::pictureLoaded() { appear(); }

void GroupPopUpSmall::pictureNotLoaded()
{
    if (!onScreen_ || ready_)
        return;
    pictureFailed_ = true;
    appear();
}

void GroupPopUpSmall::appear()
{
    // A late report of a view that is going away starts nothing.
    if (!onScreen_ || ready_)
        return;
    ready_ = true;
    emit readyChanged();
    // The switch counts here, the one-shot mute does not.
    SSounds& sounds = SSounds::getInstance();
    if (!sound_.isEmpty() && !sounds.disabled())
        sounds.playDirectly(sound_);
    if (timeToClose_ > 0) {
        Clock& clock = Hub::running().clock();
        clock.cancel(selfClose_);
        selfClose_ = clock.after(Clock::Ms(std::llround(timeToClose_ * 1000)), this, [this] { close(); });
    }
}

void GroupPopUpSmall::tap()
{
    SPopUps& popUps = SPopUps::getInstance();
    const CC& cc = CC::getInstance();
    // In the lobby a toast's action takes the place of the rooms and the tournament,
    // unless the player is in the shop.
    if (SGlobal::getInstance().state() == SGlobal::LOBBY
        && !cc.GroupShop.isInstance(popUps.selectedItemObject())) {
        popUps.storeCurrentPopUp();
        popUps.removeByClass(cc.GroupRooms);
        popUps.removeByClass(cc.GroupTournament);
        Hub::running().app().closePopUpsWhenClickOnSmallPopUp();
    }
    close();
    if (onClick_) {
        Callback action = onClick_;
        action();
    }
}

void GroupPopUpSmall::close()
{
    Hub::running().clock().cancel(selfClose_);
    SPopUpsSmall::getInstance().remove(this);
    SPopUpsSmall2::getInstance().remove(this);
}
