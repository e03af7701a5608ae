/*
 * Drives the network's sdk through start, login, profile and friends, recording progress in the
 * shared state. init subscribes to the sdk and calls login; a login, fresh or already held, ends
 * in onLogged, which goes on to the profile. Friends are fetched separately by updateFriends in
 * two chained requests. Answers come through callbacks and are reported as events, so a true
 * return means a request was accepted, not that it succeeded.
 */
#include "core/social/SSocFBM.h"

#include "core/records/UserInfo.h"
#include "platform/sdk/SocialSdk.h"

#include <QJsonArray>

#include <utility>

SSocFBM::SSocFBM(Clock& clock, Device& device, std::unique_ptr<SocialSdk> sdk, QObject* parent)
    : Soc(clock, device, parent)
    , sdk_(std::move(sdk))
{
    setSupported(sdk_->supported());
}

SSocFBM::~SSocFBM() = default;

QString SSocFBM::getURL(const QString& networkId)
{
    // Without this an empty id would give a link that names no player.
    if (networkId.isEmpty())
        return QStringLiteral("");
    return webURL + QStringLiteral("/app_scoped_user_id/") + networkId;
}

QString SSocFBM::pictureURL(const QString& networkId)
{
    return graphURL + u'/' + networkId + QStringLiteral("/picture?type=square");
}

bool SSocFBM::init(const std::optional<QVariantMap>& parameters)
{
    Soc::init(parameters);
    // Without the network the state stays where it was, so that a later start asks again.
    if (!sdk_->supported())
        return false;
    state().setState(SocState::INITIALIZING);
    // Connected before initialize, so that a signal raised while the sdk starts is not missed.
    subscribe();
    sdk_->initialize(parameters->value(QStringLiteral("appid")).toString());
    state().setState(SocState::INITIALIZED);
    setInitialized(true);
    dispatchEvent(SocEvent{SocEvent::INIT});
    // Comes after the state is set, because login opens the network's dialog only from INITIALIZED
    // upwards. Listeners of INIT have been told by then.
    login();
    return true;
}

void SSocFBM::subscribe()
{
    // A second start (reinit) keeps the subscriptions of the first.
    if (std::exchange(subscribed_, true))
        return;
    // The signal alone is not enough: the sdk must also confirm the login before the state moves
    // on.
    connect(sdk_.get(), &SocialSdk::loggedIn, this, [this] {
        if (sdk_->isAuthenticated())
            onLogged();
    });
    connect(sdk_.get(), &SocialSdk::loggedOut, this, &SSocFBM::onNotLogged);
    connect(sdk_.get(), &SocialSdk::loginCancelled, this, &SSocFBM::onNotLogged);
    connect(sdk_.get(), &SocialSdk::loginFailed, this, &SSocFBM::onNotLogged);
}

bool SSocFBM::login()
{
    // A login the sdk still holds needs no dialog and goes straight on to the profile.
    if (sdk_->isAuthenticated()) {
        onLogged();
    } else if (state().state() >= SocState::INITIALIZED) {
        // Set before the sdk call, so that an outcome reported during that call is not overwritten
        // afterwards.
        state().setState(SocState::LOGGININ);
        sdk_->logInWithReadPermissions(readPermissions);
    }
    return true;
}

void SSocFBM::onLogged()
{
    state().setState(SocState::LOGGED);
    // The key is stored before LOGIN is dispatched, so listeners can already read it.
    setKey(sdk_->accessToken());
    dispatchEvent(SocEvent{SocEvent::LOGIN});
    updateUserInfo();
}

// Shared by logout, cancel and failure. While the sdk still holds a login the state is left alone,
// so a dialog that was merely cancelled does not log the player out.
void SSocFBM::onNotLogged()
{
    // Only a started network can fall back to being ready; one that never started
    // stays below it, where callers start it again.
    if (!sdk_->isAuthenticated() && state().state() > SocState::INITIALIZED)
        state().setState(SocState::INITIALIZED);
}

UserInfo* SSocFBM::ownRecord() const
{
    if (!parameters())
        return nullptr;
    // Gives null when the bag has no "userInfo" or holds an object of another type; the caller
    // checks for that.
    return qobject_cast<UserInfo*>(parameters()->value(QStringLiteral("userInfo")).value<QObject*>());
}

void SSocFBM::updateUserInfo()
{
    state().setState(SocState::UPDATING_USER_INFO);
    sdk_->requestProfile(this, [this](const std::optional<SocialPerson>& profile) {
        UserInfo* own = ownRecord();
        if (profile && own && !profile->id.isEmpty()) {
            // Set directly rather than through setData, which would ignore an id that lacks the
            // game's prefix.
            own->setSocId(profile->id);
            if (!profile->name.isEmpty())
                own->setName(profile->name);
            // The network answers the profile without a picture; a picture it gives
            // anyway is its own word for the same.
            own->setPhoto(profile->picture.isEmpty() ? pictureURL(profile->id) : profile->picture);
        }
        // Reached without a profile as well, so the state leaves UPDATING_USER_INFO and listeners
        // hear the end of the request even when nothing was updated.
        state().setState(SocState::UPDATED_USER_INFO);
        dispatchEvent(SocEvent{SocEvent::UPDATE_THIS_USER_INFO});
    });
}

// Before the start the base class answers; after it, a player who is not logged in gets false and
// the lists stay untouched.
bool SSocFBM::updateFriends()
{
    if (!initialized())
        return Soc::updateFriends();
    if (state().state() < SocState::LOGGED)
        return false;
    // The answers append to these lists, so ids from an earlier update would otherwise appear
    // twice.
    friends().clear();
    appUsersFriends().clear();
    notAppUsersFriends().clear();
    sdk_->requestFriends(this, [this](const std::optional<QList<SocialPerson>>& answer) {
        if (answer) {
            // The network answers only the friends who play the game.
            for (const SocialPerson& person : *answer) {
                friends().append(person.id);
                appUsersFriends().append(person.id);
            }
        }
        // Follows even when the friends request gave no answer, since the invitable friends are a
        // separate question.
        readInvitableFriends();
    });
    return true;
}

void SSocFBM::readInvitableFriends()
{
    // Checked again because the player may have logged out while the first request was under way.
    if (state().state() < SocState::LOGGED)
        return;
    sdk_->requestInvitableFriends(this, [this](const std::optional<QList<SocialPerson>>& answer) {
        SocEvent event{SocEvent::UPDATE_FRIENDS};
        if (answer) {
            std::vector<std::shared_ptr<UserInfoKobb>> records;
            for (const SocialPerson& person : *answer) {
                // A person lacking an id or a name is left out of both the records and the id
                // list, so three people with one unnamed give two of each.
                if (person.id.isEmpty() || person.name.isEmpty())
                    continue;
                // The id goes back to the network as it came: no prefix of the game's.
                auto record = std::make_shared<UserInfoKobb>(0, person.name, person.picture);
                record->setSocId(person.id);
                records.push_back(std::move(record));
                notAppUsersFriends().append(person.id);
            }
            // Replaces the contents in one step and keeps the collection itself, which views may
            // hold on to. Without an answer the earlier records stay.
            arInvitableFriendsUserInfo().replaceAll(std::move(records));
            event.arNotAppFriendUid = notAppUsersFriends();
        }
        // Filled outside the check above, so the event carries the players' ids even when the
        // invitable friends could not be read.
        event.arUid = arFriends();
        event.arAppFriendUid = arAppUsersFriends();
        dispatchEvent(SocEvent{SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO});
        dispatchEvent(event);
    });
}

bool SSocFBM::showInviteFriend(
    const QString& message, const QString& title, const QString& recipients, bool skipGameScreen)
{
    // The game's own screen, if one is set, takes over the whole request and its result is
    // returned.
    if (!skipGameScreen && inviteScreen_)
        return inviteScreen_(message, title, recipients);
    GameRequest request;
    request.message = message.left(inviteTextLimit);
    request.title = title.left(inviteTextLimit);
    request.filter = inviteFilter;
    // Recipients past the limit are dropped without notice. With none given the list stays unset
    // and only the filter applies.
    if (!recipients.isEmpty())
        request.recipients = recipients.split(u',').mid(0, inviteRecipientLimit);
    // What the dialog ends in changes nothing here, unless it shows the player logged out.
    sdk_->showGameRequest(request, this, [this](DialogOutcome outcome, const QStringList&) {
        if (outcome != DialogOutcome::Finished)
            onNotLogged();
    });
    return true;
}

bool SSocFBM::wallPost(const QString& message, const QString& image, const QString& confirmText,
    const QString& link, const QString& name, const QString& description)
{
    // The base class decides first; if it refuses, nothing is posted.
    if (!Soc::wallPost(message, image, confirmText, link, name, description))
        return false;
    // The names cross over: message becomes the post's "description", while description becomes
    // its "caption". The name and link are used again for the single action.
    const QJsonObject fields{
        {"name", name},
        {"caption", description},
        {"link", link},
        {"description", message},
        {"picture", image},
        {"actions", QJsonArray{QJsonObject{{"name", name}, {"link", link}}}},
    };
    // The outcome is ignored, so true only says that the post was handed to the sdk.
    sdk_->postToFeed(fields, this, [](bool) {});
    return true;
}
