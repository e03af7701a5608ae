/*
 * Turns a quest type into a title text, holds the list that feeds the rows and closes the screen
 * once that list runs empty. Handing over a list ends the watch on the one before it, so a single
 * list drives the screen at a time. Closing and destruction both end the watch, and closing then
 * asks the lobby host to hide the quests.
 */
#include "screens/quests/GQuests.h"

#include "core/Hub.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "screens/lobby/LobbyHost.h"
#include "services/economy/Quest.h"

#include <utility>

namespace {

/// The text key of each title type.
const char* titleKey(const QString& questType)
{
    static const std::pair<const char*, const char*> keys[]
        = {{"set", "popUpQuestsTitle"}, {"new", "popUpNewQuestsTitle"},
            {"changed", "popUpChangedQuestsTitle"}, {"canceled", "popUpCanceledQuestsTitle"},
            {"progressed", "popUpProgressedQuestsTitle"}, {"failed", "popUpQuestFailedTitle"}};
    for (const auto& [type, key] : keys) {
        if (questType == QLatin1String(type))
            return key;
    }
    // Null marks an unknown type: setQuestType then leaves the stored type as well as the title,
    // so a later addedToStage repeats the last known one.
    return nullptr;
}

} // namespace

GQuests::GQuests(QObject* parent)
    : PopUp(parent)
{ }

GQuests::~GQuests() { unwatch(); }

void GQuests::setQuestType(const QString& questType)
{
    const char* key = titleKey(questType);
    if (!key)
        return;
    questType_ = questType;
    assign(title_, SLocals::getInstance().text(key), this, &GQuests::titleChanged);
}

void GQuests::addedToStage() { setQuestType(questType_); }

ListModelBase* GQuests::dataProviderModel() const { return list_; }

void GQuests::setDataProvider(QuestList* list)
{
    unwatch();
    list_ = list;
    watched_ = list;
    if (list) {
        // Whatever empties the list (a cancel, a collection, a new login's quests)
        // closes the screen.
        const auto closeWhenEmpty = [this] {
            // Runs only on a signal from the list, so a list that is already empty when handed
            // over does not close the screen by itself.
            if (list_ && list_->empty())
                close();
        };
        connect(list, &ListModelBase::countChanged, this, closeWhenEmpty);
        connect(list, &QAbstractItemModel::modelReset, this, closeWhenEmpty);
    }
    emit dataProviderChanged();
}

void GQuests::unwatch()
{
    // The null signal and null slot drop all connections from the list to this screen in one call.
    // The QPointer is null by now if the list was destroyed first.
    if (watched_)
        disconnect(watched_, nullptr, this, nullptr);
    watched_ = nullptr;
}

void GQuests::onClickClose()
{
    guarded(Hub::running().clock(), "GQuests.onClickClose", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        close();
    });
}

void GQuests::close()
{
    // Emptying the layer closes this screen once more.
    if (std::exchange(closed_, true))
        return;
    unwatch();
    if (LobbyHost* host = lobbyHost())
        host->hideQuests();
}
