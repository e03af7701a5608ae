/*
 * Derives the texts and flags of one quest row and carries out its taps. A new quest, a change in
 * the quest or a change of language goes through refreshLabels, which ends in refreshProgress; the
 * ticker and a moved end date run refreshProgress alone. Some values are stored at refresh time,
 * while the others are worked out from the quest when the view reads them. Without a quest the row
 * has empty quest texts and false flags, and taps do nothing.
 */
#include "screens/quests/ItemRendererQuest.h"

#include "core/Browser.h"
#include "core/Hub.h"
#include "core/global/SDate.h"
#include "core/popups/PopUp.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "platform/Observable.h"
#include "services/economy/Quest.h"
#include "services/economy/SQuests.h"

#include <QLocale>
#include <QUrl>

namespace {

/// Only a web page is handed to the browser: the address comes from the server.
bool isWebPage(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host test turns away an address like "http:page", which has a fitting scheme but names
    // no server.
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

} // namespace

ItemRendererQuest::ItemRendererQuest(QObject* parent)
    : QObject(parent)
    , ticker_(Hub::running().clock(), refresh, 0, this)
{
    connect(&ticker_, &Timer::tick, this, &ItemRendererQuest::refreshProgress);
    // The time left in the progress text runs down without any signal from the quest, so the row
    // has to ask again by itself.
    ticker_.start();
    connect(&SLocals::getInstance(), &SLocals::change, this, &ItemRendererQuest::refreshLabels);
    refreshLabels();
}

ItemRendererQuest::~ItemRendererQuest() = default;

template <class F> void ItemRendererQuest::action(const char* where, F&& body)
{
    guarded(Hub::running().clock(), where, std::forward<F>(body));
}

void ItemRendererQuest::setQuest(Quest* quest)
{
    // Setting the same quest again must not repeat the blink below.
    if (quest_ == quest)
        return;
    // Without this, a row given another quest would still refresh on changes of the old one.
    if (quest_)
        disconnect(quest_, nullptr, this, nullptr);
    quest_ = quest;
    if (quest) {
        connect(quest, &Quest::changed, this, &ItemRendererQuest::refreshLabels);
        connect(quest, &Quest::endDateChanged, this, &ItemRendererQuest::refreshProgress);
    }
    refreshLabels();
    emit questChanged();
    // Sent only when the row receives a quest, and after the labels are up to date. A goal reached
    // while the quest is already in the row changes the completed look through refreshLabels but
    // does not blink.
    if (quest && quest->goalReached())
        emit blinkCompleted();
}

QString ItemRendererQuest::picture() const
{
    return quest_ ? PopUp::webPicture(quest_->iconUri()) : QString();
}

void ItemRendererQuest::refreshLabels()
{
    SLocals& texts = SLocals::getInstance();
    // Stored before the name is chosen, because a reached goal replaces the quest's description
    // with the call to collect the prize.
    completed_ = quest_ && quest_->goalReached();
    if (!quest_)
        labelName_.clear();
    else if (completed_)
        labelName_ = texts.text("popUpQuestsCollectQuestPrize");
    else
        labelName_ = SLocals::getStringBeforeFirstQuestion(
            texts.getFromJSON(quest_->description()).value_or(QString()));
    labelVIP_ = quest_ && quest_->vipPrize() != 0
        ? SDate::getInstance().getTotalTimeString(qint64(quest_->vipDate()))
        : QString();
    // Sent on each refresh without comparing: the picture, the chips and the visibility flags are
    // computed on reading and have no other signal to tell the view that they may differ.
    emit labelsChanged();
    refreshProgress();
}

void ItemRendererQuest::refreshProgress()
{
    QString progress;
    if (quest_) {
        const QString count = QString::number(quest_->count());
        const QString goal = QString::number(quest_->winCount());
        // Only a quest with an end date that has not ended gets the sentence with the time left.
        // The others show the bare numbers: a count of 3 with a win count of 10 gives "3/10".
        if (quest_->endDate() > 0 && quest_->status() != Quest::ENDED) {
            progress = SLocals::getInstance().text("labelQuestProgress");
            progress = fillPlaceholders(progress,
                {{QStringLiteral("_count"), count}, {QStringLiteral("_win_count"), goal},
                    {QStringLiteral("_time"),
                        SDate::getInstance().getTotalTimeString(
                            qint64(quest_->endDate()), true, true, true, false)}});
        } else {
            progress = count + QLatin1Char('/') + goal;
        }
    }
    assign(labelProgress_, progress, this, &ItemRendererQuest::labelProgressChanged);
}

QString ItemRendererQuest::labelChips() const
{
    if (!quest_)
        return {};
    // The C locale leaves out group separators by default; clearing the options brings them back,
    // so 12500 reads "12,500" in any language.
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions({});
    return grouped.toString(quest_->moneyPrize());
}

QString ItemRendererQuest::labelPrize() const { return SLocals::getInstance().text("labelQuestPrize"); }

bool ItemRendererQuest::startVisible() const { return quest_ && quest_->status() == Quest::NOT_STARTED; }

bool ItemRendererQuest::chipsVisible() const { return quest_ && quest_->moneyPrize() > 0; }

bool ItemRendererQuest::vipVisible() const { return quest_ && quest_->vipPrize() != 0; }

bool ItemRendererQuest::hasInfo() const { return quest_ && isWebPage(quest_->info()); }

void ItemRendererQuest::onClickStart()
{
    action("ItemRendererQuest.onClickStart", [this] {
        if (!quest_)
            return;
        // Set here without waiting for the server's answer, and before onClick below looks at the
        // status.
        quest_->setStatus(Quest::STARTED);
        SQuests::getInstance().startQuest(quest_->id());
    });
    // Called outside the action above, since onClick brings its own guard.
    onClick();
}

void ItemRendererQuest::onClick()
{
    action("ItemRendererQuest.onClick", [this] {
        if (!quest_)
            return;
        // A waiting prize comes before the page: this tap collects and does not open the browser,
        // even if the quest has a page.
        if (quest_->status() == Quest::PRIZE_NOT_COLLECTED) {
            SSounds::getInstance().play(QStringLiteral("clickCancel"));
            SQuests::getInstance().collect(*quest_);
            return;
        }
        if (isWebPage(quest_->info()))
            openExternal(Hub::running().platform().device(), quest_->info());
    });
}
