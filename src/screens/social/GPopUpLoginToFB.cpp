#include "screens/social/GPopUpLoginToFB.h"

#include "core/popups/SPopUps.h"
#include "core/registry/CC.h"
#include "core/texts/SLocals.h"
#include "screens/lobby/LobbyHost.h"

GPopUpLoginToFB::GPopUpLoginToFB(QObject* parent)
    : GroupPopUp(parent)
{
    SLocals& texts = SLocals::getInstance();
    setTitle(texts.text("popUpConnectToFacebookToSeeTopFriendsTitle"));
    setText(texts.text("popUpConnectToFacebookToSeeTopFriendsText"));
    setLabelOk(texts.text("buttonOk"));
    setLabelCancel(texts.text("buttonCancel"));
    setOnOk([] {
        if (LobbyHost* host = lobbyHost())
            host->loginFB();
    });
}

bool GPopUpLoginToFB::pushUnlessQueued(const QString& title, const QString& text)
{
    SPopUps& queue = SPopUps::getInstance();
    if (queue.hasClass(PopUpClass::of<GPopUpLoginToFB>()))
        return false;
    auto prompt = std::make_shared<GPopUpLoginToFB>();
    if (!title.isEmpty())
        prompt->setTitle(title);
    if (!text.isEmpty())
        prompt->setText(text);
    queue.push(prompt);
    return true;
}
