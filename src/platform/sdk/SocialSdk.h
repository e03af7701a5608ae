#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// A person as the social network describes them.
struct SocialPerson {
    QString id;
    QString name;
    /// Address of the picture; empty when the network has none.
    QString picture;
    /// Among friends: whether they play the game too.
    bool installed = false;
};

/// The network's dialog that sends game invitations.
struct GameRequest {
    QString message;
    QString title;
    /// Which friends the dialog offers, in the network's own words.
    QString filter;
    /// Chosen beforehand; empty lets the player choose.
    QStringList recipients;
};

enum class DialogOutcome { Finished, Cancelled, Failed };

/// What a connector needs of a social network: starting it with an app id, a login
/// with read permissions and its access token, the own profile, the friends, the
/// invitable friends, the invitation dialog and feed posts. Everything that involves
/// the network answers later, on the event thread, never inside the call; an answer
/// whose owner is gone is dropped. A failed request answers none.
class SocialSdk : public QObject {
    Q_OBJECT
public:
    using ProfileDone = std::function<void(const std::optional<SocialPerson>&)>;
    using PeopleDone = std::function<void(const std::optional<QList<SocialPerson>>&)>;
    using DialogDone = std::function<void(DialogOutcome outcome, const QStringList& invited)>;
    using PostDone = std::function<void(bool posted)>;

    using QObject::QObject;

    /// Whether this device has the network at all.
    virtual bool supported() const = 0;
    virtual void initialize(const QString& appId) = 0;
    virtual bool isAuthenticated() const = 0;
    /// Empty while nobody is logged in.
    virtual QString accessToken() const = 0;
    /// Ends in one of loggedIn, loginCancelled and loginFailed.
    virtual void logInWithReadPermissions(const QStringList& permissions) = 0;
    virtual void requestProfile(const QObject* owner, ProfileDone done) = 0;
    /// The friends who play the game too, as the network lists them to the game.
    virtual void requestFriends(const QObject* owner, PeopleDone done) = 0;
    virtual void requestInvitableFriends(const QObject* owner, PeopleDone done) = 0;
    virtual void showGameRequest(const GameRequest& request, const QObject* owner, DialogDone done) = 0;
    virtual void postToFeed(const QJsonObject& fields, const QObject* owner, PostDone done) = 0;

signals:
    void loggedIn();
    void loggedOut();
    void loginCancelled();
    void loginFailed(const QString& error);
};
