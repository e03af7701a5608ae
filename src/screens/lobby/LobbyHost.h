#pragma once

#include <QString>

/// What the lobby, its menu and the settings panels ask of the root screen that hosts
/// them: its full-size screens and the social login. The root screen registers itself
/// with the lobby screen (GroupLobby::setHost) while it exists; without one these
/// requests go nowhere.
class LobbyHost {
public:
    virtual ~LobbyHost() = default;

    virtual void loginFB() = 0;
    /// Each show adds a new screen on top of the full-size layer; each hide empties it.
    virtual void showSettings() = 0;
    virtual void hideSettings() = 0;
    virtual void showLanguages() = 0;
    virtual void hideLanguages() = 0;
    virtual void showTops() = 0;
    virtual void hideTops() = 0;
    virtual void hideShop() = 0;
    /// The quest list of the given type; it opens only when there are quests.
    virtual void showQuests(const QString& questType) = 0;
    virtual void hideQuests() = 0;
};

/// The running lobby's host; none while no root screen has registered.
LobbyHost* lobbyHost();
