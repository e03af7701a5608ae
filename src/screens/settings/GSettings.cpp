/*
 * Passes the four switch taps straight to the sound service and offers two ways out of the panel:
 * on to the languages, or just closed. Both go through close(), which asks the lobby host to empty
 * the layer at most once per panel.
 */
#include "screens/settings/GSettings.h"

#include "core/Hub.h"
#include "core/sounds/SSounds.h"
#include "screens/lobby/LobbyHost.h"

namespace {
template <class F> void action(const char* where, F&& body) { guarded(Hub::running().clock(), where, body); }
} // namespace

void GSettings::soundOn()
{
    // The setter takes the disabled state, so switching on passes false.
    action("GSettings.soundOn", [] { SSounds::getInstance().setDisabled(false); });
}

void GSettings::soundOff()
{
    action("GSettings.soundOff", [] { SSounds::getInstance().setDisabled(true); });
}

void GSettings::musicOn()
{
    action("GSettings.musicOn", [] { SSounds::getInstance().setDisabledMusic(false); });
}

void GSettings::musicOff()
{
    action("GSettings.musicOff", [] { SSounds::getInstance().setDisabledMusic(true); });
}

void GSettings::onClickLanguages()
{
    action("GSettings.onClickLanguages", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        // hideSettings() clears the whole layer and would take a languages panel that was already
        // shown with it.
        close();
        if (LobbyHost* host = lobbyHost())
            host->showLanguages();
    });
}

void GSettings::onClickClose()
{
    action("GSettings.onClickClose", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        close();
    });
}

void GSettings::close()
{
    // Emptying the layer may close this panel once more.
    if (std::exchange(closed_, true))
        return;
    if (LobbyHost* host = lobbyHost())
        host->hideSettings();
}
