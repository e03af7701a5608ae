/*
 * Offers the texts service's locales as rows and makes a chosen row the selected locale. Both ways
 * out, a choice and the back button, play a sound, close the panel and then ask the lobby host for
 * the settings panel.
 */
#include "screens/settings/GLanguages.h"

#include "core/Hub.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "screens/lobby/LobbyHost.h"

namespace {
template <class F> void action(const char* where, F&& body) { guarded(Hub::running().clock(), where, body); }
} // namespace

ListModelBase* GLanguages::list() const { return SLocals::getInstance().localesModel(); }

void GLanguages::select(int index)
{
    action("GLanguages.select", [this, index] {
        SLocals& locals = SLocals::getInstance();
        const ObservableList<Locale>* locales = locals.xmlListCollLocals();
        // A row of -1, or row 3 of 3 locales, ends here, and the panel stays open.
        if (!locales || index < 0 || index >= int(locales->items().size()))
            return;
        // Read before anything else changes the list.
        const QString id = locales->items()[std::size_t(index)]->id;
        locals.setSelectedId(id);
        SSounds::getInstance().play(QStringLiteral("click"));
        // close() empties the full-size layer, so it has to come before showSettings(), whose new
        // panel would otherwise go with this one.
        close();
        if (LobbyHost* host = lobbyHost())
            host->showSettings();
    });
}

void GLanguages::onClickBack()
{
    action("GLanguages.onClickBack", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        close();
        if (LobbyHost* host = lobbyHost())
            host->showSettings();
    });
}

void GLanguages::close()
{
    if (std::exchange(closed_, true))
        return;
    if (LobbyHost* host = lobbyHost())
        host->hideLanguages();
}
