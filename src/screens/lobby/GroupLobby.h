#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "screens/lobby/GLobbyMenu.h"
#include "skins/effects/Filters.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class LobbyHost;
struct SocketEvent;

/// The lobby screen: the page of the root screen that shows in the lobby state, with
/// its two rows of controls and its menu. Beside the taps it fills the class registry
/// before any service exists, plays the lobby music while the state is the lobby,
/// empties toast layer 2 when it shows, hides and after every login reply, and makes
/// the shop and chips buttons blink when the player is short of chips. It owns its
/// menu; the looks are GroupLobby.qml's, and what the taps open belongs to the root
/// screen and the services. Made once, it lives and stays subscribed for the whole run.
class GroupLobby : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(GLobbyMenu* menu READ menu CONSTANT)
    Q_PROPERTY(QObject* labelShop READ labelShop WRITE setLabelShop NOTIFY controlsChanged)
    Q_PROPERTY(QObject* labelChips READ labelChips WRITE setLabelChips NOTIFY controlsChanged)
    Q_PROPERTY(bool socialLook READ socialLook NOTIFY socialLookChanged)
    TESSELO_SERVICE(GroupLobby)
public:
    /// The server's refusal of a table for want of chips.
    static constexpr int notEnoughChips = 201;
    static constexpr int shortOfChipsBlinks = 11;

    explicit GroupLobby(Hub& hub);
    ~GroupLobby() override;

    // Start-up, in this order, both before the root screen makes the services.
    void preinitialize();
    void initialize();

    /// Fills every slot of the class registry but the one of the game result, which is
    /// the root screen's, and a new emoticon list.
    void InitCC();
    void playMusic();
    void stopMusic();

    /// The root screen shows and hides the lobby with the global state.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();

    GLobbyMenu* menu() { return &menu_; }
    /// The shop and chips buttons as laid out, which the short-of-chips blink takes.
    QObject* labelShop() const { return labelShop_; }
    void setLabelShop(QObject* control);
    QObject* labelChips() const { return labelChips_; }
    void setLabelChips(QObject* control);
    /// The player is logged in through the social network: the profile button wears
    /// the network's look and the social login button is no longer offered.
    bool socialLook() const;

    /// The root screen that hosts the lobby, or none.
    LobbyHost* host() const { return host_; }
    void setHost(LobbyHost* host) { host_ = host; }

    // Taps.
    Q_INVOKABLE void onClickChips();
    Q_INVOKABLE void onClickShop();
    Q_INVOKABLE void onClickVIP();
    Q_INVOKABLE void onClickRewards();
    Q_INVOKABLE void onClickUserInfo();
    Q_INVOKABLE void onClickLoginFB();
    Q_INVOKABLE void onClickSettings();

signals:
    void controlsChanged();
    void socialLookChanged();

private:
    void onState();
    void onTableReply(const SocketEvent& reply);
    void onUpdateMoney(const SocketEvent& message);
    void blinkShortOfChips();
    template <class F> void action(const char* where, F&& body);

    Hub& hub_;
    GLobbyMenu menu_;
    /// Its blinks run on after the call: it lasts as long as the controls.
    Filters filters_;
    QPointer<QObject> labelShop_;
    QPointer<QObject> labelChips_;
    LobbyHost* host_ = nullptr;
    bool initialized_ = false;
};

/// QML's way to the running lobby screen and its menu.
class Lobby : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(GroupLobby* screen READ screen CONSTANT)
    Q_PROPERTY(GLobbyMenu* menu READ menu CONSTANT)
public:
    using QObject::QObject;

    GroupLobby* screen() const { return &GroupLobby::getInstance(); }
    GLobbyMenu* menu() const { return GroupLobby::getInstance().menu(); }
};
