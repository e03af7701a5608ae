#pragma once

#include "screens/game/GroupBanner.h"
#include "services/match/GameResult.h"

#include <QString>

#include <memory>

/// The end of a two-player match: the opponent and the player side by side under a
/// title of win, loss, draw or blocked game, with its sound. Closing it acknowledges
/// the server's notice and, for the match that is running, takes the player back to
/// the lobby, to a hall and to the rooms (or to the invitation offer or the VIP offer in
/// their place). Under the cards a strip shows the next of the server's offers. It
/// holds what the server reported and nothing else; its looks are its QML's.
class GroupGameResult : public GameResultPopUp {
    Q_OBJECT
    Q_PROPERTY(UserInfoKobb* userInfo0 READ userInfo0 CONSTANT)
    Q_PROPERTY(UserInfoKobb* userInfo1 READ userInfo1 CONSTANT)
    Q_PROPERTY(double money0 READ money0 CONSTANT)
    Q_PROPERTY(double money1 READ money1 CONSTANT)
    Q_PROPERTY(int points0 READ points0 CONSTANT)
    Q_PROPERTY(int points1 READ points1 CONSTANT)
    Q_PROPERTY(bool vip0 READ VIP0 CONSTANT)
    Q_PROPERTY(bool vip1 READ VIP1 CONSTANT)
    Q_PROPERTY(int elo0 READ ELO0 CONSTANT)
    Q_PROPERTY(int elo1 READ ELO1 CONSTANT)
    Q_PROPERTY(QString status READ status CONSTANT)
    Q_PROPERTY(QString labelTitle READ labelTitle NOTIFY labelTitleChanged)
    Q_PROPERTY(bool blocked READ blocked NOTIFY labelTitleChanged)
    Q_PROPERTY(bool canPost READ canPost CONSTANT)
    Q_PROPERTY(GroupBanner* banner READ banner CONSTANT)
public:
    /// Below this many chips the invitation offer shows in place of the rooms.
    static constexpr double fewChips = 800;
    static constexpr auto visibleAfter = 100ms;
    static constexpr int promotionFontSize = 32;

    GroupGameResult();
    ~GroupGameResult() override;

    QString view() const override { return QStringLiteral("game/GroupGameResult.qml"); }
    void fill(const GameResult& result) override;
    void shown() override;
    void close() override;

    const GameResult& result() const { return result_; }
    qint32 notificationId() const { return result_.notificationId; }
    qint32 gameId() const { return result_.gameId; }
    UserInfoKobb* userInfo0() const { return result_.opponent.player.get(); }
    UserInfoKobb* userInfo1() const { return result_.self.player.get(); }
    double money0() const { return result_.opponent.money; }
    double money1() const { return result_.self.money; }
    int points0() const { return result_.opponent.points; }
    int points1() const { return result_.self.points; }
    bool VIP0() const { return result_.opponent.vip; }
    bool VIP1() const { return result_.self.vip; }
    int ELO0() const { return result_.opponent.elo; }
    int ELO1() const { return result_.self.elo; }
    const QString& status() const { return result_.status; }
    /// Set once the pop-up is on screen.
    const QString& labelTitle() const { return labelTitle_; }
    /// Neither side could move: the points decided.
    bool blocked() const;
    /// Whether the share button has anything to post.
    bool canPost() const;
    GroupBanner* banner() { return &banner_; }

    // Taps and keys.
    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void onClickOk();
    Q_INVOKABLE void onClickPost();
    Q_INVOKABLE void onClickAvatar0();
    Q_INVOKABLE void onClickAvatar1();
    Q_INVOKABLE void onClickBanner();
    Q_INVOKABLE void key(int charCode);

    /// The message and description of the win post.
    QString postMessage() const;
    QString postDescription() const;

signals:
    void labelTitleChanged();

private:
    template <class F> void action(const char* where, F&& body);
    void post();
    void backToRooms();
    void showPromotion();

    GameResult result_;
    GroupBanner banner_;
    QString labelTitle_;
    bool dontShowRooms_ = false;
    bool closed_ = false;
};
