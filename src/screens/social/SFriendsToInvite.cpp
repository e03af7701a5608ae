/*
 * Two lists share the same records: update() refills the full one from the connector and ticks
 * each friend, and applyFilter() derives the visible one from it and text_. Bulk ticking and the
 * id string work on the visible list alone, while ticks live in the records and so survive a
 * change of filter.
 */
#include "screens/social/SFriendsToInvite.h"

#include "core/AppHost.h"
#include "core/social/ISoc.h"

#include <QRegularExpression>

SFriendsToInvite::SFriendsToInvite(Hub& hub)
    : hub_(hub)
{
    update();
}

void SFriendsToInvite::setText(const QString& text)
{
    if (text != text_) {
        text_ = text;
        emit textChanged();
    }
    applyFilter();
}

void SFriendsToInvite::update()
{
    all_ = hub_.app().social().arInvitableFriendsUserInfo().items();
    for (const auto& record : all_) {
        if (record)
            record->setSelected(true);
    }
    applyFilter();
}

bool SFriendsToInvite::passes(const UserInfoKobb& friendRecord, const QString& needle) const
{
    if (needle.isEmpty())
        return true;
    // The needle arrives in lower case, so the name is lowered too; the match is unanchored, and
    // "an" finds "Ivana".
    const QString name = friendRecord.name().toLower();
    const QRegularExpression pattern(needle);
    if (!pattern.isValid())
        return name.contains(needle);
    return pattern.match(name).hasMatch();
}

void SFriendsToInvite::applyFilter()
{
    const QString trimmed = text_.trimmed();
    if (trimmed != text_) {
        text_ = trimmed;
        emit textChanged();
    }
    const QString needle = text_.toLower();
    std::vector<ObservableList<UserInfoKobb>::Ptr> shown;
    for (const auto& record : all_) {
        // Null records stop here, which lets setSelected() and getIDsString() dereference every
        // entry of ac_ unchecked.
        if (record && passes(*record, needle))
            shown.push_back(record);
    }
    ac_.replaceAll(std::move(shown));
}

void SFriendsToInvite::setSelected(bool on)
{
    for (const auto& record : ac_)
        record->setSelected(on);
}

QString SFriendsToInvite::getIDsString() const
{
    QStringList ids;
    for (const auto& record : ac_) {
        if (record->selected())
            ids.append(record->socId());
    }
    return ids.join(u',');
}
