#pragma once

#include "platform/Clock.h"
#include "platform/sdk/SocialSdk.h"

#include <variant>
#include <vector>

/// What the desktop's social network answers, read from one JSON object:
///
///     {
///       "login": "accept",             optional: "accept", "cancel" or "fail"
///       "loggedIn": false,             optional: already logged in at the start
///       "token": "desktop-1001",       the access token once logged in
///       "profile": {"id": "1001", "name": "Ann", "picture": "https://..."},
///       "friends": [{"id": "2002", "name": "Bob", "picture": "", "installed": true}],
///       "invitable": [{"id": "inv-1", "name": "Cid", "picture": "https://..."}]
///     }
///
/// Ids and texts are strings; "id" is required and not empty, "name" and "picture" may
/// be left out, "installed" (friends only: whether they play, the only ones the game
/// is told of) defaults to false, and "friends" and "invitable" default to none. Any
/// other key is refused, so that a misspelt one shows.
struct SocialFile {
    enum class Login { Accept, Cancel, Fail };

    Login login = Login::Accept;
    bool loggedIn = false;
    QString token;
    SocialPerson profile;
    QList<SocialPerson> friends;
    QList<SocialPerson> invitable;

    /// The file's content, or one line that says what is wrong with it.
    static std::variant<SocialFile, QString> read(const QString& path);
};

/// The social network of the desktop: it answers from a SocialFile and contacts
/// nobody. Without a file, or with one that cannot be read, it is not supported and
/// every request fails. It remembers the dialogs and posts it was asked for.
class DesktopSocialSdk : public SocialSdk {
    Q_OBJECT
public:
    /// An empty path leaves the network unsupported.
    DesktopSocialSdk(Clock& clock, const QString& path, QObject* parent = nullptr);

    /// Why the file could not be used; empty when it could or when none was given.
    const QString& error() const { return error_; }
    const std::vector<GameRequest>& gameRequests() const { return gameRequests_; }
    const std::vector<QJsonObject>& posts() const { return posts_; }

    bool supported() const override { return file_.has_value(); }
    void initialize(const QString& appId) override;
    bool isAuthenticated() const override { return authenticated_; }
    QString accessToken() const override;
    void logInWithReadPermissions(const QStringList& permissions) override;
    void requestProfile(const QObject* owner, ProfileDone done) override;
    void requestFriends(const QObject* owner, PeopleDone done) override;
    void requestInvitableFriends(const QObject* owner, PeopleDone done) override;
    void showGameRequest(const GameRequest& request, const QObject* owner, DialogDone done) override;
    void postToFeed(const QJsonObject& fields, const QObject* owner, PostDone done) override;

private:
    /// Runs fn on a later turn, as a network's answer would come.
    void later(const QObject* owner, std::function<void()> fn);
    void answerPeople(const QList<SocialPerson>& people, const QObject* owner, PeopleDone done);

    Clock& clock_;
    std::optional<SocialFile> file_;
    QString error_;
    bool initialized_ = false;
    bool authenticated_ = false;
    std::vector<GameRequest> gameRequests_;
    std::vector<QJsonObject> posts_;
};
