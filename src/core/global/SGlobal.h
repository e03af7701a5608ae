#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "platform/Store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class UserInfo;

/// The client's global state (lobby or game), the tag and versions that the login
/// sends, the local store "kobbnew" of the player's choices, and how the design area
/// of the board screens sits on the device screen.
class SGlobal : public QObject {
    Q_OBJECT
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString clientTag READ clientTag WRITE setClientTag NOTIFY clientTagChanged)
    Q_PROPERTY(QString clientVersion READ clientVersion WRITE setClientVersion NOTIFY clientVersionChanged)
    Q_PROPERTY(QString serverVersion READ serverVersion WRITE setServerVersion NOTIFY serverVersionChanged)
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(double scale READ scale CONSTANT)
    Q_PROPERTY(double x READ x CONSTANT)
    Q_PROPERTY(double y READ y CONSTANT)
    Q_PROPERTY(bool showPlayTrainingBtn READ showPlayTrainingBtn CONSTANT)
    Q_PROPERTY(bool fillBackground READ fillBackground WRITE setFillBackground NOTIFY fillBackgroundChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(QVariantMap contentCacheIcons READ contentCacheIcons WRITE setContentCacheIcons NOTIFY
            contentCacheIconsChanged)
    Q_PROPERTY(QVariantMap contentCacheIconsSmall READ contentCacheIconsSmall WRITE setContentCacheIconsSmall
            NOTIFY contentCacheIconsSmallChanged)
    Q_PROPERTY(QVariantMap contentCacheIconsBig READ contentCacheIconsBig WRITE setContentCacheIconsBig NOTIFY
            contentCacheIconsBigChanged)
    TESSELO_SERVICE(SGlobal)
public:
    static constexpr int LOBBY = 1;
    static constexpr int GAME = 2;
    static constexpr int GAMES_TO_HIDE_TRAINING_BTN = 5;
    static constexpr double designWidth = 730;
    static constexpr double designHeight = 537;

    explicit SGlobal(Hub& hub);
    ~SGlobal() override;

    int state() const { return state_; }
    void setState(int state) { assign(state_, state, this, &SGlobal::stateChanged); }
    QString clientTag() const { return clientTag_; }
    void setClientTag(const QString& v) { assign(clientTag_, v, this, &SGlobal::clientTagChanged); }
    QString clientVersion() const { return clientVersion_; }
    void setClientVersion(const QString& v)
    {
        assign(clientVersion_, v, this, &SGlobal::clientVersionChanged);
    }
    QString serverVersion() const { return serverVersion_; }
    void setServerVersion(const QString& v)
    {
        assign(serverVersion_, v, this, &SGlobal::serverVersionChanged);
    }

    double width() const { return designWidth; }
    double height() const { return designHeight; }
    double scale() const { return scale_; }
    double x() const { return x_; }
    double y() const { return y_; }
    bool showPlayTrainingBtn() const { return showPlayTrainingBtn_; }

    // Left to the layouts: nothing in C++ sets or reads these.
    bool fillBackground() const { return fillBackground_; }
    void setFillBackground(bool v) { assign(fillBackground_, v, this, &SGlobal::fillBackgroundChanged); }
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool v) { assign(fullScreen_, v, this, &SGlobal::fullScreenChanged); }
    /// Pictures already loaded, by address, for the icons of three sizes.
    const QVariantMap& contentCacheIcons() const { return contentCacheIcons_; }
    void setContentCacheIcons(const QVariantMap& v)
    {
        assign(contentCacheIcons_, v, this, &SGlobal::contentCacheIconsChanged);
    }
    const QVariantMap& contentCacheIconsSmall() const { return contentCacheIconsSmall_; }
    void setContentCacheIconsSmall(const QVariantMap& v)
    {
        assign(contentCacheIconsSmall_, v, this, &SGlobal::contentCacheIconsSmallChanged);
    }
    const QVariantMap& contentCacheIconsBig() const { return contentCacheIconsBig_; }
    void setContentCacheIconsBig(const QVariantMap& v)
    {
        assign(contentCacheIconsBig_, v, this, &SGlobal::contentCacheIconsBigChanged);
    }

    /// The local store "kobbnew".
    Store& soLocal() { return *soLocal_; }

    /// Whether the player is inside the current tournament; the tournament service
    /// answers once it exists.
    void setTournamentEntered(std::function<bool()> probe) { tournamentEntered_ = std::move(probe); }

    /// Opens the profile of a named player: on the root screen when it has one, else
    /// as a profile pop-up from the class registry.
    void showUserInfo(const std::shared_ptr<UserInfo>& user);

    /// The first item whose id equals id, loosely (the number 7 equals the text "7").
    static bool sameId(const QVariant& a, const QVariant& b);
    template <class List, class Id>
    static auto getObjInArrayCollection(const Id& id, const List& list)
        -> std::decay_t<decltype(*list.begin())>
    {
        for (const auto& item : list) {
            if (item && sameId(QVariant::fromValue(item->id()), QVariant::fromValue(id)))
                return item;
        }
        return {};
    }
    /// The same over server objects: the first whose "id" equals id loosely, among the
    /// items of an array or the values of an object; undefined when none does.
    static QJsonValue getObjInArray(const QVariant& id, const QJsonArray& list);
    static QJsonValue getObjInObject(const QVariant& id, const QJsonObject& object);

signals:
    void stateChanged();
    void clientTagChanged();
    void clientVersionChanged();
    void serverVersionChanged();
    void fillBackgroundChanged();
    void fullScreenChanged();
    void contentCacheIconsChanged();
    void contentCacheIconsSmallChanged();
    void contentCacheIconsBigChanged();

private:
    Hub& hub_;
    std::unique_ptr<Store> soLocal_;
    int state_ = 0;
    QString clientTag_;
    QString clientVersion_;
    QString serverVersion_;
    double scale_ = 1;
    double x_ = 0;
    double y_ = 0;
    bool showPlayTrainingBtn_ = true;
    bool fillBackground_ = true;
    bool fullScreen_ = false;
    QVariantMap contentCacheIcons_;
    QVariantMap contentCacheIconsSmall_;
    QVariantMap contentCacheIconsBig_;
    std::function<bool()> tournamentEntered_;
};
