#pragma once

#include "core/popups/UserInfoPopUp.h"
#include "platform/ObservableList.h"

#include <QJsonValue>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class UserInfoKobb;
struct SocketEvent;

/// A cell of a strip that holds no achievement or gift: an empty achievement cell,
/// or a make-gift cell.
class EmptyCell : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

/// What the profile screen and its pop-up variant share: the shown player's record,
/// the one "getUserInfo" request and its reply read into the statistics and the two
/// strips, the label texts with their placeholders filled, and the taps on the
/// picture, the duel button and the cells. The record is the caller's: the reply
/// writes the player's keys into it. Nothing is kept between openings; each opening
/// is a new object, hidden until its reply has filled it. How it is shown and closed
/// belongs to each variant.
class ProfileView : public UserInfoPopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(UserInfoKobb* userInfo READ userInfoObject NOTIFY userInfoChanged)
    Q_PROPERTY(bool own READ own NOTIFY userInfoChanged)
    Q_PROPERTY(double _chips READ chips NOTIFY filled)
    Q_PROPERTY(int _ELO READ ELO NOTIFY filled)
    Q_PROPERTY(bool _vip READ vip NOTIFY filled)
    Q_PROPERTY(int _wins READ wins NOTIFY filled)
    Q_PROPERTY(int _games READ games NOTIFY filled)
    Q_PROPERTY(int _winsInRow READ winsInRow NOTIFY filled)
    Q_PROPERTY(int _achievements READ achievements NOTIFY filled)
    Q_PROPERTY(int _gifts READ gifts NOTIFY filled)
    Q_PROPERTY(QString _registeredSince READ registeredSince NOTIFY filled)
    Q_PROPERTY(QString _lastPlayTime READ lastPlayTime NOTIFY filled)
    Q_PROPERTY(ListModelBase* _acAchievements READ acAchievementsModel CONSTANT)
    Q_PROPERTY(ListModelBase* _acGifts READ acGiftsModel CONSTANT)
    Q_PROPERTY(QString chipsText READ chipsText NOTIFY filled)
    Q_PROPERTY(QString labelWon READ labelWon NOTIFY labelsChanged)
    Q_PROPERTY(QString labelWins READ labelWins NOTIFY labelsChanged)
    Q_PROPERTY(QString labelWinsInRow READ labelWinsInRow NOTIFY labelsChanged)
    Q_PROPERTY(QString labelRegisteredSince READ labelRegisteredSince NOTIFY labelsChanged)
    Q_PROPERTY(QString labelLastPlayTime READ labelLastPlayTime NOTIFY labelsChanged)
    Q_PROPERTY(QString labelAchievements READ labelAchievements NOTIFY labelsChanged)
    Q_PROPERTY(QString labelGifts READ labelGifts NOTIFY labelsChanged)
    Q_PROPERTY(int achievementsSelectedIndex READ achievementsSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int giftsSelectedIndex READ giftsSelectedIndex NOTIFY selectionChanged)
public:
    explicit ProfileView(QObject* parent = nullptr);
    ~ProfileView() override;

    /// A plain player record is copied into a new full record, which the reply fills.
    void setUserInfo(std::shared_ptr<UserInfo> user) override;
    const std::shared_ptr<UserInfoKobb>& userInfo() const { return userInfo_; }
    UserInfoKobb* userInfoObject() const { return userInfo_.get(); }
    /// Whether the shown player is the own one.
    bool own() const;

    /// Asks the server for the shown player, once; without a record nothing is asked.
    void request();

    double chips() const { return chips_; }
    int ELO() const { return elo_; }
    bool vip() const { return vip_; }
    int wins() const { return wins_; }
    int games() const { return games_; }
    int winsInRow() const { return winsInRow_; }
    int achievements() const { return achievements_; }
    int gifts() const { return gifts_; }
    const QString& registeredSince() const { return registeredSince_; }
    const QString& lastPlayTime() const { return lastPlayTime_; }
    ObservableList<QObject>& acAchievements() { return acAchievements_; }
    ObservableList<QObject>& acGifts() { return acGifts_; }
    ListModelBase* acAchievementsModel() { return &acAchievements_; }
    ListModelBase* acGiftsModel() { return &acGifts_; }

    /// The whole per cent of games won; 0 for a player without games.
    int winPercentage() const;
    QString chipsText() const;
    QString labelWon() const;
    QString labelWins() const;
    QString labelWinsInRow() const;
    QString labelRegisteredSince() const;
    QString labelLastPlayTime() const;
    QString labelAchievements() const;
    QString labelGifts() const;
    int achievementsSelectedIndex() const { return achievementsSelected_; }
    int giftsSelectedIndex() const { return giftsSelected_; }
    bool closed() const { return closed_; }

    /// The cell component for an item of each strip.
    Q_INVOKABLE static QString achievementsItemRenderer(QObject* item);
    Q_INVOKABLE static QString giftsItemRenderer(QObject* item);
    /// The achievement's title and the gift's name in the player's language.
    Q_INVOKABLE static QString achievementTitle(QObject* item);
    Q_INVOKABLE static QString giftTitle(QObject* item);
    /// The icon of an achievement or gift cell where a view may load it from, or empty.
    Q_INVOKABLE static QString cellPicture(QObject* item);

    // Taps.
    Q_INVOKABLE void onClickAvatar();
    Q_INVOKABLE void onClickDuel();
    Q_INVOKABLE void selectAchievement(int index);
    Q_INVOKABLE void selectGift(int index);

    /// Runs once: ends the wait for the reply, then leaves the way the variant does.
    void close() final;

signals:
    void userInfoChanged();
    void filled();
    void labelsChanged();
    void selectionChanged();

protected:
    /// How many cells each strip holds at least.
    virtual int stripCells() const = 0;
    /// Whether the reply's game statistics are shown.
    virtual bool readsGameStats() const = 0;
    /// Whether any change of the gift selection closes, or only a chosen cell.
    virtual bool closesOnEveryGiftChange() const = 0;
    /// Whether a make-gift cell needs a record before it opens the shop.
    virtual bool shopNeedsRecord() const = 0;
    /// Leaves the screen's layer or the modal queue.
    virtual void leave() = 0;

    template <class F> void action(const char* where, F&& body);
    static void play(const char* clip);

private:
    void onUserInfo(const SocketEvent& reply);
    void fillAchievements(const QJsonValue& list);
    void fillGifts(const QJsonValue& list);
    void postAchievement(const QObject* item) const;
    void openGift(const QObject* item);

    std::shared_ptr<UserInfoKobb> userInfo_;
    double requestedUid_ = 0;
    bool asked_ = false;
    bool waiting_ = false;
    bool closed_ = false;
    double chips_ = 0;
    int elo_ = 0;
    bool vip_ = false;
    int wins_ = 0;
    int games_ = 1;
    int winsInRow_ = 0;
    int achievements_ = 0;
    int gifts_ = 0;
    QString registeredSince_;
    QString lastPlayTime_;
    ObservableList<QObject> acAchievements_;
    ObservableList<QObject> acGifts_;
    int achievementsSelected_ = -1;
    int giftsSelected_ = -1;
};

#include "core/Hub.h"

template <class F> void ProfileView::action(const char* where, F&& body)
{
    if (!closed_)
        guarded(Hub::running().clock(), where, std::forward<F>(body));
}
