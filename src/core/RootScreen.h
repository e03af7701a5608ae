#pragma once

#include <memory>

class PopUp;
class UserInfo;

/// What shared code asks of the root screen. The root screen registers itself with the
/// application object while it exists (and unregisters before it goes); the
/// application's hooks forward to it, so shared code never knows the screen's class.
class RootScreen {
public:
    virtual ~RootScreen() = default;

    /// Toast layer 1: makes the toast the layer's only one, scaled to the layout.
    virtual void showPopUpSmall(const std::shared_ptr<PopUp>& toast) = 0;
    /// Takes the toast off layer 1; a toast that is not there changes nothing.
    virtual void removePopUpSmall(const std::shared_ptr<PopUp>& toast) = 0;
    /// Places the toast of layer 1 for the global state.
    virtual void updatePopUpSmallPosition(const std::shared_ptr<PopUp>& toast) = 0;
    /// The same for toast layer 2.
    virtual void showPopUpSmall2(const std::shared_ptr<PopUp>& toast) = 0;
    virtual void removePopUpSmall2(const std::shared_ptr<PopUp>& toast) = 0;
    virtual void updatePopUpSmallPosition2(const std::shared_ptr<PopUp>& toast) = 0;
    /// Sizes the shop screen to the root screen and adds it on top of the full-size layer.
    virtual void showShop(const std::shared_ptr<PopUp>& screen) = 0;
    /// Adds the profile of the player on top of the full-size layer; null where the
    /// root screen has no profile.
    virtual std::shared_ptr<PopUp> showUserInfo(const std::shared_ptr<UserInfo>& /*user*/) { return nullptr; }
    /// Shows the sibling game's promotion; false where the root screen has none.
    virtual bool showGroupCrossPromo() { return false; }
};
