/*
 * Fills the friends board's rows from setFriends and updateFriends messages. The rows belong to
 * the board that STops makes, and this class only points at its list. A setFriends message empties
 * the rows and seats the friends it names, while updateFriends touches just those already seated.
 * Both end with a sort by place, and neither changes the number of rows.
 */
#include "services/tops/SFriends.h"

#include "core/link/Payload.h"
#include "core/link/SSocketHTTP.h"
#include "services/tops/STops.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Rows by place; at an equal place a friend comes before an empty row, so that a friend
// sent without place is not the row that leaves.
bool byPlace(const std::shared_ptr<TopItem>& a, const std::shared_ptr<TopItem>& b)
{
    if (a->place() != b->place())
        return a->place() < b->place();
    return a->userInfo() && !b->userInfo();
}
} // namespace

SFriends::SFriends(Hub&)
{
    const std::shared_ptr<Top> top = STops::getInstance().getTop(STops::FRIENDS_TOP_ID);
    if (!top)
        throw std::logic_error("SFriends.SFriends; !top");
    // The board outlives this service: both last the whole run.
    acItems_ = &top->acItems();
    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.addEventListener(
        "setFriends", this, [this](const SocketEvent& message) { onFriends(message, true); });
    link.addEventListener(
        "updateFriends", this, [this](const SocketEvent& message) { onFriends(message, false); });
}

std::shared_ptr<TopItem> SFriends::getItem(double uid) const
{
    // Empty rows have no user info, so they must be passed over before the uid is read.
    return acItems_->find(
        [uid](const TopItem& row) { return row.userInfo() && row.userInfo()->uid() == uid; });
}

void SFriends::reset()
{
    for (const auto& row : *acItems_)
        row->reset();
}

std::shared_ptr<TopItem> SFriends::add(const QJsonValue& friendObject)
{
    auto row = std::make_shared<TopItem>();
    row->deserialize(friendObject);
    const auto& items = acItems_->items();
    // The binary search relies on a list already in byPlace order. With friends at places 1, 2, 3,
    // a new one at 2 goes to index 2 and the row at 3 leaves; a new one at 4 goes to index 3 and
    // leaves itself at once, though it is still returned.
    const auto at = std::upper_bound(items.begin(), items.end(), row, byPlace);
    acItems_->insert(int(at - items.begin()), row);
    acItems_->removeAt(acItems_->count() - 1);
    return row;
}

void SFriends::set(const QJsonArray& friends)
{
    reset();
    for (const QJsonValue& object : friends) {
        // All rows were emptied above, so a match here means the same id came earlier in this
        // message; its row is filled again instead of being added twice.
        if (auto row = getItem(payload::toReal(payload::field(object, "id"))))
            row->deserialize(object);
        else
            add(object);
    }
    sort();
}

void SFriends::update(const QJsonArray& friends)
{
    for (const QJsonValue& object : friends) {
        if (auto row = getItem(payload::toReal(payload::field(object, "id"))))
            row->deserialize(object);
    }
    sort();
}

void SFriends::sort()
{
    std::vector<ObservableList<TopItem>::Ptr> rows = acItems_->items();
    // A list already in order is not replaced, which spares its viewers a full renewal.
    if (std::is_sorted(rows.begin(), rows.end(), byPlace))
        return;
    std::stable_sort(rows.begin(), rows.end(), byPlace);
    acItems_->replaceAll(std::move(rows));
}

void SFriends::onFriends(const SocketEvent& message, bool whole)
{
    if (message.error)
        throw std::runtime_error(message.error->message.toStdString());
    const QJsonArray friends = message.params.toArray();
    if (whole)
        set(friends);
    else
        update(friends);
}
