#pragma once

#include "core/Hub.h"
#include "core/RootScreen.h"
#include "core/logs/GLog.h"
#include "core/popups/PopUp.h"
#include "platform/ObservableList.h"
#include "screens/lobby/LobbyHost.h"
#include "screens/shell/CustomPreloader.h"
#include "screens/shell/GroupConnection.h"
#include "screens/shell/GroupCrossPromo.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <memory>
#include <vector>

class QuestList;
class SPopUps;
class SRewards;
class UserInfo;
class UserInfoKobb;
struct SocEvent;
struct SocketEvent;

/// The root screen: it hosts the lobby and the game screens, the full-size layer, the
/// two toast layers, the promotion, the connection overlay, the log panel and the
/// version label. It runs the start-up from the moment it is put on the stage until the
/// first login, starts the social login, and after every login tells the server the
/// player's language and friends. It owns the full-size layer's stack and what lies on
/// the toast layers, and the rules of the overlay, the promotion and the progress
/// display; the screens and toasts in the layers belong to whoever made them, and the
/// looks are GroupMain.qml's. Made once, it lives for the whole run.
class GroupMain : public QObject, public RootScreen, public LobbyHost {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(GroupConnection* groupConnection READ groupConnection CONSTANT)
    Q_PROPERTY(GroupCrossPromo* groupCrossPromo READ groupCrossPromo CONSTANT)
    Q_PROPERTY(CustomPreloader* preloader READ preloader CONSTANT)
    Q_PROPERTY(GLog* gLog READ gLog CONSTANT)
    Q_PROPERTY(ListModelBase* gPopUps READ gPopUpsModel CONSTANT)
    Q_PROPERTY(PopUp* gPopUpsSmall READ gPopUpsSmall NOTIFY gPopUpsSmallChanged)
    Q_PROPERTY(PopUp* gPopUpsSmall2 READ gPopUpsSmall2 NOTIFY gPopUpsSmall2Changed)
    Q_PROPERTY(QVariantMap placeSmall READ placeSmall NOTIFY placeSmallChanged)
    Q_PROPERTY(QVariantMap placeSmall2 READ placeSmall2 NOTIFY placeSmall2Changed)
    Q_PROPERTY(QString labelClientVersion READ labelClientVersion NOTIFY labelClientVersionChanged)
    Q_PROPERTY(bool onStage READ onStage NOTIFY onStageChanged)
    TESSELO_SERVICE(GroupMain)
public:
    /// How long the start-up waits for a push device token before it goes on without.
    static constexpr auto deviceTokenWait = 5s;
    /// How long a remembered social login may take before the guest login stands in.
    static constexpr auto socialLoginWait = 10s;
    /// Where a lobby toast's centre lies left of the layer's, in layer units.
    static constexpr double lobbyToastCentre = -900;

    explicit GroupMain(Hub& hub);
    ~GroupMain() override;

    // Start-up, in the order the window runs it.
    /// Takes its slot of the class registry.
    void preinitialize();
    /// The overlay starts listening to the link.
    void creationComplete();
    /// Put on the stage: makes the services and starts loading the languages.
    void onAddedToStage();
    bool onStage() const { return onStage_; }

    // The full-size layer: each show adds a new screen on top, each hide empties it.
    /// The profile of the player, hidden until the server has answered for it.
    std::shared_ptr<PopUp> showUserInfo(const std::shared_ptr<UserInfo>& user) override;
    Q_INVOKABLE void hideUserInfo() { hidePopUps(); }
    /// Orders the list by info, then by the larger prize, for every viewer of it and
    /// for the quests that come later, and shows it; an empty or missing list shows
    /// nothing.
    void showQuests(const QString& questType, QuestList* list);
    /// The quest service's own list.
    void showQuests(const QString& questType) override;
    Q_INVOKABLE void hideQuests() override { hidePopUps(); }
    void showShop(const std::shared_ptr<PopUp>& screen) override;
    bool showGroupCrossPromo() override
    {
        groupCrossPromo_.show();
        return true;
    }
    Q_INVOKABLE void hideShop() override { hidePopUps(); }
    Q_INVOKABLE void showTops() override;
    Q_INVOKABLE void hideTops() override { hidePopUps(); }
    Q_INVOKABLE void showSettings() override;
    Q_INVOKABLE void hideSettings() override { hidePopUps(); }
    Q_INVOKABLE void showLanguages() override;
    Q_INVOKABLE void hideLanguages() override { hidePopUps(); }
    Q_INVOKABLE void hidePopUps();
    /// The invite screen, sized to the root screen on top of the full-size layer.
    void showInviteFriends(const std::shared_ptr<PopUp>& screen) { pushFullSize(screen); }
    ObservableList<PopUp>& gPopUps() { return gPopUps_; }
    ListModelBase* gPopUpsModel() { return &gPopUps_; }

    // The toast layers, one toast each.
    void showPopUpSmall(const std::shared_ptr<PopUp>& toast) override;
    void removePopUpSmall(const std::shared_ptr<PopUp>& toast) override;
    void updatePopUpSmallPosition(const std::shared_ptr<PopUp>& toast) override;
    void showPopUpSmall2(const std::shared_ptr<PopUp>& toast) override;
    void removePopUpSmall2(const std::shared_ptr<PopUp>& toast) override;
    void updatePopUpSmallPosition2(const std::shared_ptr<PopUp>& toast) override;
    PopUp* gPopUpsSmall() const { return toasts_[0].toast.get(); }
    PopUp* gPopUpsSmall2() const { return toasts_[1].toast.get(); }
    /// Where the layer's toast lies, in the layer's units: the anchors "top", "right",
    /// "bottom" and "horizontalCenter" that are set, each with its distance.
    QVariantMap placeSmall() const { return toasts_[0].place; }
    QVariantMap placeSmall2() const { return toasts_[1].place; }

    // Logins.
    /// Starts or resumes the social login.
    Q_INVOKABLE void loginFB() override;
    /// Logs in at the game server, as a guest or with the social login's keys.
    void auth();

    /// The version label's text.
    QString labelClientVersion() const;
    /// A tap on the version label.
    Q_INVOKABLE void copyClientVersion();

    GroupConnection* groupConnection() { return &groupConnection_; }
    GroupCrossPromo* groupCrossPromo() { return &groupCrossPromo_; }
    CustomPreloader* preloader() { return &preloader_; }
    GLog* gLog() { return &gLog_; }
    /// The address of a view file below the screens module, or an empty one while the
    /// file does not exist.
    Q_INVOKABLE QUrl viewUrl(const QString& view) const;

signals:
    void gPopUpsSmallChanged();
    void gPopUpsSmall2Changed();
    void placeSmallChanged();
    void placeSmall2Changed();
    void labelClientVersionChanged();
    void onStageChanged();

private:
    struct ToastLayer {
        std::shared_ptr<PopUp> toast;
        QVariantMap place;
        void (GroupMain::*toastChanged)();
        void (GroupMain::*placeChanged)();
    };

    void makeServices();
    void loadLocals();
    void onLocalsLoaded();
    void onFirstLocaleApplied();
    void guestLogin();
    void onAuthReply(const SocketEvent& reply);
    void uploadFriends();
    void onSocialLogin();
    void onUpdateThisUserInfo();
    /// A remembered social login is under way: the guest login stands in if it fails.
    void watchSocialResume();
    void checkSocialResume();
    void socialResumeFailed();
    void stopSocialResume();
    void pushFullSize(const std::shared_ptr<PopUp>& screen);
    std::shared_ptr<PopUp> makeFullSize(const QString& view, QVariantMap properties = {});
    void showToast(int layer, const std::shared_ptr<PopUp>& toast);
    void removeToast(int layer, const std::shared_ptr<PopUp>& toast);
    void placeToast(int layer);
    /// Runs an action from a view or an event; what it throws is logged, not passed on.
    template <class F> void action(const char* where, F&& body);

    Hub& hub_;
    GroupConnection groupConnection_;
    GroupCrossPromo groupCrossPromo_;
    CustomPreloader preloader_;
    GLog gLog_;
    ObservableList<PopUp> gPopUps_;
    ToastLayer toasts_[2] = {{{}, {}, &GroupMain::gPopUpsSmallChanged, &GroupMain::placeSmallChanged},
        {{}, {}, &GroupMain::gPopUpsSmall2Changed, &GroupMain::placeSmall2Changed}};
    bool onStage_ = false;
    bool gotDeviceToken_ = false;
    Clock::Handle deviceTokenWait_ = 0;
    // The remembered social login while it is resuming.
    bool resumingSocial_ = false;
    bool socialLoggingIn_ = false;
    Clock::Handle socialLoginWait_ = 0;
};

/// QML's way to the running root screen, the queues that its layers show and the
/// rewards button's status.
class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(GroupMain* main READ main CONSTANT)
    Q_PROPERTY(SPopUps* popUps READ popUps CONSTANT)
    Q_PROPERTY(SRewards* rewards READ rewards CONSTANT)
    Q_MOC_INCLUDE("core/popups/SPopUps.h")
    Q_MOC_INCLUDE("screens/shell/SRewards.h")
public:
    using QObject::QObject;

    GroupMain* main() const { return &GroupMain::getInstance(); }
    SPopUps* popUps() const;
    SRewards* rewards() const;
};
