/*
 * Merges server messages into a quest, counts its time limit down and keeps the quest list in
 * order. Construction and later updates share unserialize, which takes over only the keys present
 * and sets the countdown anew when an end time arrives; each tick then lowers the time left.
 * Sorting and later insertion in the list both rely on Quest::before.
 */
#include "services/economy/Quest.h"

#include "core/Hub.h"
#include "core/link/Payload.h"

#include <algorithm>
#include <cmath>
#include <limits>

Quest::Quest(const QJsonValue& object, QObject* parent)
    : QObject(parent)
    , timer_(Hub::running().clock(), tick, 0, this)
{
    unserialize(object);
    connect(&timer_, &Timer::tick, this, &Quest::onTick);
}

void Quest::setStatus(qint32 status) { assign(status_, status, this, &Quest::changed); }

bool Quest::unserialize(const QJsonValue& object)
{
    using namespace payload;
    const auto read = [&object](const char* key, auto& field, auto convert) {
        const QString name = QString::fromLatin1(key);
        if (has(object, name))
            field = convert(payload::field(object, name));
    };
    read("id", id_, toInt32);
    read("iconUri", iconUri_, toText);
    read("description", description_, toText);
    read("status", status_, toInt32);
    read("winCount", winCount_, toInt32);
    read("count", count_, toInt32);
    read("moneyPrize", moneyPrize_, toInt32);
    read("vipPrize", vipPrize_, toReal);
    read("info", info_, toText);

    bool news = false;
    // A status sent by the server wins. Only without one do the counts decide: 5 of 5 moves a
    // STARTED quest to PRIZE_NOT_COLLECTED, while any other status stays and the result is still
    // true.
    if (!has(object, QStringLiteral("status")) && count_ > 0 && winCount_ > 0 && count_ >= winCount_) {
        news = true;
        if (status_ == STARTED)
            status_ = PRIZE_NOT_COLLECTED;
    }
    if (has(object, QStringLiteral("endTime"))) {
        endTime_ = toReal(field(object, QStringLiteral("endTime")));
        timer_.reset();
        endDate_ = endTime_;
        // Only whole seconds are counted: 2500 ms gives two ticks and leaves 500 in endDate_. The
        // cap below matters because converting a double beyond int's range is undefined.
        const double ticks = std::floor(endTime_ / 1000);
        if (endTime_ > 0 && ticks >= 1) {
            timer_.setRepeatCount(int(std::min(ticks, double(std::numeric_limits<int>::max()))));
            timer_.start();
        }
        emit endDateChanged();
    }
    if (has(object, QStringLiteral("vipPrize")))
        vipDate_ = vipPrize_ > 0 ? vipPrize_ : 0;
    emit changed();
    return news;
}

void Quest::onTick()
{
    if (endDate_ >= 1000) {
        endDate_ -= 1000;
        emit endDateChanged();
    }
}

bool Quest::before(const Quest& a, const Quest& b)
{
    const int byInfo = QString::compare(a.info(), b.info(), Qt::CaseSensitive);
    if (byInfo != 0)
        return byInfo < 0;
    return a.moneyPrize() > b.moneyPrize();
}

void QuestList::sort()
{
    // Ordered as a copy and handed over in one replaceAll, so the list never holds a half-sorted
    // state.
    std::vector<Ptr> ordered = items();
    std::stable_sort(
        ordered.begin(), ordered.end(), [](const Ptr& a, const Ptr& b) { return Quest::before(*a, *b); });
    sorted_ = true;
    replaceAll(std::move(ordered));
}

void QuestList::place(Ptr quest)
{
    if (!sorted_) {
        append(std::move(quest));
        return;
    }
    // The binary search needs a list already ordered by before(). It puts the quest behind its
    // equals, as the stable sort would.
    const auto at = std::upper_bound(
        begin(), end(), quest, [](const Ptr& a, const Ptr& b) { return Quest::before(*a, *b); });
    insert(int(at - begin()), std::move(quest));
}
