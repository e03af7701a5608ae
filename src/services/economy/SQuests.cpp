/*
 * Keeps the quest list in step with the server's messages and turns changes into toasts and a news
 * flag. Handlers for started, changed, progressed and ended quests hand the payload to an array
 * operation, which finds quests by id and returns those to announce; showSmall then makes the
 * toasts. A collection runs the other way: the quest is marked and the request sent first, and the
 * reply confirms or undoes the mark. Its wall post waits on the clock under the quest's id until
 * it fires or is cancelled.
 */
#include "services/economy/SQuests.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/registry/CC.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"

namespace { } // namespace

SQuests::SQuests(Hub& hub)
    : hub_(hub)
{
    SSocketHTTP& socket = SSocketHTTP::getInstance();
    socket.addEventListener(
        QStringLiteral("setQuests"), this, [this](const SocketEvent& e) { onSetQuests(e); });
    socket.addEventListener(
        QStringLiteral("startedQuests"), this, [this](const SocketEvent& e) { onStartedQuests(e); });
    socket.addEventListener(
        QStringLiteral("changedQuests"), this, [this](const SocketEvent& e) { onChangedQuests(e); });
    socket.addEventListener(
        QStringLiteral("canceledQuests"), this, [this](const SocketEvent& e) { removeArray(e.params); });
    socket.addEventListener(
        QStringLiteral("progressedQuests"), this, [this](const SocketEvent& e) { onProgressedQuests(e); });
    socket.addEventListener(QStringLiteral("endedQuests"), this, [this](const SocketEvent& e) {
        showSmall(removeEndedByIds(e.params), end_of_time_quest, CC::getInstance().MCQuestEnd);
    });
    socket.addEventListener(
        QStringLiteral("collectQuestPrize"), this, [this](const SocketEvent& e) { onCollectQuestPrize(e); });
    // A match that starts before a collection's wall post is due calls the post off.
    SGlobal& global = SGlobal::getInstance();
    connect(&global, &SGlobal::stateChanged, this, [this, &global] {
        if (global.state() == SGlobal::GAME)
            cancelWallPosts();
    });
}

SQuests::~SQuests() { cancelWallPosts(); }

void SQuests::startQuest(qint32 id) { link().call(QStringLiteral("startQuest"), {id}); }

void SQuests::collectQuestPrize(qint32 id) { link().call(QStringLiteral("collectQuestPrize"), {id}); }

void SQuests::collect(Quest& quest)
{
    const qint32 id = quest.id();
    // The mark must be set before the reply is handled: onCollectQuestPrize puts the status back
    // only if it finds COMPLETED.
    quest.setStatus(Quest::COMPLETED);
    collectQuestPrize(id);
    if (SGlobal::getInstance().state() == SGlobal::GAME)
        return;
    // A second collection of the same id replaces the waiting post. Otherwise the first timer
    // would lose its handle and still fire: calls at 0 and 400 ms would give two posts instead of
    // one at 1400 ms.
    cancelWallPost(id);
    // The quest may have left the list by the time the post is due.
    pendingPosts_[id] = hub_.clock().after(
        wallPostDelay, this, [this, id, description = quest.description(), iconUri = quest.iconUri()] {
            // Forgets the handle first, so that wallPostPending turns false and no later cancel is
            // given a handle that has already fired.
            pendingPosts_.erase(id);
            if (SGlobal::getInstance().state() != SGlobal::GAME)
                wallPost(description, iconUri);
        });
}

void SQuests::wallPost(const QString& questDescription, const QString& iconUri)
{
    AppHost& app = hub_.app();
    SLocals& texts = SLocals::getInstance();
    const QString description = texts.getFromJSON(questDescription).value_or(QString());
    const QString gameNameKey = QStringLiteral("_gameName");
    QString message = SLocals::getStringAfterFirstAndBeforeLastQuestion(description);
    message = fillPlaceholders(message, {{gameNameKey, app.gameName()}});
    QString postDescription = texts.text("wallPostDescription");
    postDescription = fillPlaceholders(postDescription, {{gameNameKey, app.gameName()}});
    app.wallPost(message, SLocals::getPostImage(iconUri), SLocals::getStringAfterLastQuestion(description),
        app.appURL(), app.gameName(), postDescription);
}

void SQuests::cancelWallPost(qint32 id)
{
    auto pending = pendingPosts_.find(id);
    if (pending == pendingPosts_.end())
        return;
    hub_.clock().cancel(pending->second);
    pendingPosts_.erase(pending);
}

void SQuests::cancelWallPosts()
{
    for (const auto& [id, handle] : pendingPosts_)
        hub_.clock().cancel(handle);
    pendingPosts_.clear();
}

void SQuests::show(const QString& questType, QuestList& list)
{
    if (list.empty())
        return;
    emit showRequested(questType, &list);
}

void SQuests::showSmall(const Quests& quests, const QString& sound, const QString& icon, const QString& label)
{
    SPopUpsSmall& toasts = SPopUpsSmall::getInstance();
    for (const Ptr& quest : quests) {
        // The tap callback looks the service up when it runs, so it opens the list as it is then,
        // not just the quests toasted here. Outside the lobby a tap opens nothing.
        auto toast = toasts.small(
            quest->iconUri(), label,
            [] {
                if (SGlobal::getInstance().state() == SGlobal::LOBBY) {
                    SQuests& quests = SQuests::getInstance();
                    quests.show(QStringLiteral("set"), quests.acQuests());
                }
            },
            sound);
        if (!icon.isEmpty())
            toast->setGroup(icon);
    }
}

SQuests::Ptr SQuests::getQuest(qint32 id) const
{
    return acQuests_.find([id](const Quest& quest) { return quest.id() == id; });
}

SQuests::Ptr SQuests::add(const QJsonValue& object)
{
    const qint32 id = payload::toInt32(payload::field(object, QStringLiteral("id")));
    if (Ptr known = getQuest(id)) {
        if (known->unserialize(object))
            setIsNew(true);
        return known;
    }
    // Starts from an empty object and is then read like a known quest, so that the result of
    // unserialize decides about the flag in both cases. It enters the list only once it has been
    // read.
    auto made = std::make_shared<Quest>(QJsonValue(QJsonObject{}));
    if (made->unserialize(object))
        setIsNew(true);
    acQuests_.place(made);
    return made;
}

// The returned pointer keeps the quest alive after it has left the list, so a caller can still
// change and announce it; it is null for an unknown id.
SQuests::Ptr SQuests::removeId(qint32 id)
{
    Ptr known = getQuest(id);
    if (known)
        acQuests_.remove(known);
    return known;
}

SQuests::Ptr SQuests::remove(const QJsonValue& object)
{
    return removeId(payload::toInt32(payload::field(object, QStringLiteral("id"))));
}

// Only lowers the flag, and only for an empty list; the message handlers that raise it do so after
// this rule has run.
void SQuests::emptyListRule()
{
    if (acQuests_.empty())
        setIsNew(false);
}

SQuests::Quests SQuests::addArray(const QJsonValue& objects, qint32 skipStatus)
{
    Quests announced;
    for (int i = 0; i < payload::size(objects); ++i) {
        const QJsonValue object = payload::at(objects, i);
        // Looked up before add, which could overwrite the status tested here. A known quest in
        // skipStatus is neither updated nor announced: with quest 7 in that status, a payload of 7
        // and 9 returns only 9. The default of -1 turns the test off.
        const Ptr known = getQuest(payload::toInt32(payload::field(object, QStringLiteral("id"))));
        if (known && skipStatus >= 0 && known->status() == skipStatus)
            continue;
        announced.push_back(add(object));
    }
    emptyListRule();
    return announced;
}

// An unknown id is not dropped: update is add, so the quest enters the list and is announced too.
SQuests::Quests SQuests::updateArray(const QJsonValue& objects)
{
    Quests announced;
    for (int i = 0; i < payload::size(objects); ++i)
        announced.push_back(update(payload::at(objects, i)));
    emptyListRule();
    return announced;
}

SQuests::Quests SQuests::updateProgressed(const QJsonValue& objects) { return updateArray(objects); }

SQuests::Quests SQuests::removeArray(const QJsonValue& objects)
{
    for (int i = 0; i < payload::size(objects); ++i)
        remove(payload::at(objects, i));
    emptyListRule();
    return {};
}

SQuests::Quests SQuests::removeEndedByIds(const QJsonValue& ids)
{
    Quests ended;
    for (int i = 0; i < payload::size(ids); ++i) {
        const Ptr quest = removeId(payload::toInt32(payload::at(ids, i)));
        // An unknown id is passed over, and a quest whose count is 0 leaves the list without being
        // announced.
        if (quest && quest->count() > 0) {
            quest->setStatus(Quest::ENDED);
            ended.push_back(quest);
        }
    }
    emptyListRule();
    return ended;
}

void SQuests::onSetQuests(const SocketEvent& message)
{
    acQuests_.clear();
    for (int i = 0; i < payload::size(message.params); ++i)
        add(payload::at(message.params, i));
    emptyListRule();
    if (payload::size(message.params) > 0)
        setIsNew(true);
}

void SQuests::onStartedQuests(const SocketEvent& message)
{
    // A quest already waiting for its prize is skipped, so a repeated message neither rereads it
    // nor announces it again.
    const Quests announced = addArray(message.params, Quest::PRIZE_NOT_COLLECTED);
    if (announced.empty())
        return;
    setIsNew(true);
    showSmall(announced, new_quest, CC::getInstance().MCQuestNew);
}

void SQuests::onChangedQuests(const SocketEvent& message)
{
    const Quests announced = updateArray(message.params);
    if (announced.empty())
        return;
    setIsNew(true);
    showSmall(announced, new_quest, CC::getInstance().MCQuestNew);
}

void SQuests::onProgressedQuests(const SocketEvent& message)
{
    const QString& check = CC::getInstance().check;
    for (const Ptr& quest : updateProgressed(message.params)) {
        // Toasts go out one at a time because art and label depend on the quest: a reached goal
        // shows the check, otherwise a count of 3 gives the label "3" and 0 an empty one.
        if (quest->goalReached())
            showSmall({quest}, progres_quest, check);
        else
            showSmall(
                {quest}, progres_quest, {}, quest->count() > 0 ? QString::number(quest->count()) : QString());
    }
}

void SQuests::onCollectQuestPrize(const SocketEvent& reply)
{
    if (!reply.isReply())
        return;
    // The id comes from the call's own parameters, where collectQuestPrize put it, so it is known
    // for an error reply too.
    const qint32 id = payload::toInt32(payload::at(reply.call->params, 0));
    if (reply.error) {
        // Nothing was paid: the prize still waits, and no post may claim otherwise.
        cancelWallPost(id);
        // Another message may have removed or changed the quest since the tap; only one that still
        // carries the mark goes back.
        if (const Ptr quest = getQuest(id); quest && quest->status() == Quest::COMPLETED)
            quest->setStatus(Quest::PRIZE_NOT_COLLECTED);
        return;
    }
    // Only an object is the quest as it now stands; anything else means it is done with.
    if (reply.result && reply.result->isObject() && !reply.result->toObject().isEmpty())
        update(*reply.result);
    else
        removeId(id);
}
