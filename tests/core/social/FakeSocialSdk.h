#pragma once

#include "platform/sdk/SocialSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

/// A social network whose answers the test gives by hand: each request waits in its
/// list until the test answers it; what was asked is kept.
class FakeSocialSdk : public SocialSdk {
public:
    bool supportedFlag = true;
    bool authenticated = false;
    QString token = QStringLiteral("access-1");
    QString appId;
    std::vector<QStringList> logins;
    std::vector<ProfileDone> profiles;
    std::vector<PeopleDone> friendRequests;
    std::vector<PeopleDone> invitableRequests;
    std::vector<GameRequest> dialogs;
    std::vector<DialogDone> dialogAnswers;
    std::vector<QJsonObject> posts;

    bool supported() const override { return supportedFlag; }
    void initialize(const QString& id) override { appId = id; }
    bool isAuthenticated() const override { return authenticated; }
    QString accessToken() const override { return authenticated ? token : QString(); }
    void logInWithReadPermissions(const QStringList& permissions) override { logins.push_back(permissions); }
    void requestProfile(const QObject*, ProfileDone done) override { profiles.push_back(std::move(done)); }
    void requestFriends(const QObject*, PeopleDone done) override
    {
        friendRequests.push_back(std::move(done));
    }
    void requestInvitableFriends(const QObject*, PeopleDone done) override
    {
        invitableRequests.push_back(std::move(done));
    }
    void showGameRequest(const GameRequest& request, const QObject*, DialogDone done) override
    {
        dialogs.push_back(request);
        dialogAnswers.push_back(std::move(done));
    }
    void postToFeed(const QJsonObject& fields, const QObject*, PostDone) override { posts.push_back(fields); }

    /// The network logs the player in.
    void acceptLogin()
    {
        authenticated = true;
        emit loggedIn();
    }
    /// Answers the oldest waiting request of a list.
    template <class Done, class Answer> static void answer(std::vector<Done>& waiting, const Answer& answer)
    {
        ASSERT_FALSE(waiting.empty());
        Done done = std::move(waiting.front());
        waiting.erase(waiting.begin());
        done(answer);
    }
};
