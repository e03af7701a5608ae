#pragma once

#include "core/Hub.h"
#include "platform/Clock.h"
#include "services/economy/Quest.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

struct SocketEvent;

/// The player's quests for the whole run, in one list that the quest screen shows
/// itself: it follows the server's six quest messages, sends the two quest actions and
/// reads the answer to the collection, keeps the flag of news for the lobby, and
/// announces started, changed, advanced and ended quests with toasts that open the
/// list when tapped in the lobby. The wall post that follows a collection is kept
/// here until it is due, so that a failed collection can still call it off. The screen
/// itself belongs to the root screen.
class SQuests : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acQuests READ acQuestsModel CONSTANT)
    Q_PROPERTY(bool isNew READ isNew WRITE setIsNew NOTIFY isNewChanged)
    TESSELO_SERVICE(SQuests)
public:
    using Ptr = QuestList::Ptr;
    using Quests = std::vector<Ptr>;

    static inline const QString new_quest = QStringLiteral("new_quest");
    static inline const QString progres_quest = QStringLiteral("progres_quest");
    static inline const QString end_of_time_quest = QStringLiteral("end_of_time_quest");
    /// How long after a collection its wall post waits, so that a match that starts
    /// meanwhile can stop it.
    static constexpr auto wallPostDelay = 1000ms;

    explicit SQuests(Hub& hub);
    ~SQuests() override;

    QuestList& acQuests() { return acQuests_; }
    ListModelBase* acQuestsModel() { return &acQuests_; }
    bool isNew() const { return isNew_; }
    void setIsNew(bool value) { assign(isNew_, value, this, &SQuests::isNewChanged); }

    // The player's actions.
    void startQuest(qint32 id);
    void collectQuestPrize(qint32 id);
    /// A tap on a quest that waits for its prize: marks it collected, asks for the
    /// prize and, outside a match, posts it on the wall a second later unless a match
    /// has started or the collection has failed by then.
    void collect(Quest& quest);
    bool wallPostPending(qint32 id) const { return pendingPosts_.count(id) > 0; }

    /// Opens the quest list with the title of the type; an empty list opens nothing.
    void show(const QString& questType, QuestList& list);
    /// One toast for each quest; icon is art of the class registry, empty for none.
    void showSmall(
        const Quests& quests, const QString& sound = {}, const QString& icon = {}, const QString& label = {});

    Ptr getQuest(qint32 id) const;
    /// Reads the object into the known quest of its id, or adds a new one.
    Ptr add(const QJsonValue& object);
    Ptr update(const QJsonValue& object) { return add(object); }
    Ptr remove(const QJsonValue& object);

    // The message operations; each gives the quests to announce.
    Quests addArray(const QJsonValue& objects, qint32 skipStatus = -1);
    Quests updateArray(const QJsonValue& objects);
    Quests updateProgressed(const QJsonValue& objects);
    Quests removeArray(const QJsonValue& objects);
    Quests removeEndedByIds(const QJsonValue& ids);

signals:
    void isNewChanged();
    /// The root screen opens the list.
    void showRequested(const QString& questType, QuestList* list);

private:
    void onSetQuests(const SocketEvent& message);
    void onStartedQuests(const SocketEvent& message);
    void onChangedQuests(const SocketEvent& message);
    void onProgressedQuests(const SocketEvent& message);
    void onCollectQuestPrize(const SocketEvent& reply);
    void emptyListRule();
    Ptr removeId(qint32 id);
    void wallPost(const QString& description, const QString& iconUri);
    void cancelWallPost(qint32 id);
    void cancelWallPosts();

    Hub& hub_;
    QuestList acQuests_;
    bool isNew_ = false;
    /// The wall posts still waiting, by quest id.
    std::map<qint32, Clock::Handle> pendingPosts_;
};
