/*
 * Merges server data into a player record and runs its VIP and multiplier countdowns. The
 * constructor and setObj both go through setData, which decides what replaces an old value and
 * when guest texts fill in. An end date becomes a number of one-second ticks, and the timer's
 * completion clears the flag. The clock, the app and the social connector come from the running
 * Hub, so one must exist before a record is made.
 */
#include "core/records/UserInfoKobb.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/link/Payload.h"
#include "core/social/ISoc.h"
#include "core/texts/SLocals.h"

#include <algorithm>
#include <limits>

namespace {
constexpr auto countdownStep = 1000ms;
}

UserInfoKobb::UserInfoKobb(double uid, const QString& name, const QString& photo, const QString& socialId)
    : timerVIP_(Hub::running().clock(), countdownStep)
    , timerMultiplier_(Hub::running().clock(), countdownStep)
{
    setData(uid, name, photo, socialId);
    // A record that has never counted down holds the moment it was made.
    timeVIP_ = double(Hub::running().clock().wallMs());
    // The ticks still to come give the time left: 5 ticks in all with 3 done leave 2000 ms.
    connect(&timerVIP_, &Timer::tick, this,
        [this] { setTimeVIP(double(timerVIP_.repeatCount() - timerVIP_.currentCount()) * 1000); });
    connect(&timerVIP_, &Timer::completed, this, [this] { setVip(false); });
    connect(&timerMultiplier_, &Timer::completed, this, [this] { setMultiplier(false); });
}

std::shared_ptr<UserInfoKobb> UserInfoKobb::getNew(const QJsonValue& object)
{
    using namespace payload;
    return std::make_shared<UserInfoKobb>(toReal(field(object, "id")), toText(field(object, "name")),
        toText(field(object, "avatarUrl")), toText(field(object, "socialId")));
}

QString UserInfoKobb::getGuestNameFromId(double uid)
{
    // Id 1234567 gives the guest word followed by 4567; an id of fewer than four digits is used
    // whole.
    const QString digits = payload::numberText(uid);
    return SLocals::getInstance().text("guest") + digits.right(4);
}

void UserInfoKobb::followLanguage(bool follow)
{
    // A guest's name is made of a text, so it changes with the language; a name the
    // server gave stays as it is.
    if (follow == bool(languageWatch_))
        return;
    if (!follow) {
        disconnect(languageWatch_);
        languageWatch_ = {};
        return;
    }
    // The id is read when the language changes, not now, so a uid set in the meantime is the one
    // used.
    languageWatch_ = connect(
        &SLocals::getInstance(), &SLocals::change, this, [this] { setName(getGuestNameFromId(uid())); });
}

void UserInfoKobb::setObj(const QJsonValue& object)
{
    using namespace payload;
    setData(toReal(field(object, "id")), toText(field(object, "name")), toText(field(object, "avatarUrl")),
        toText(field(object, "socialId")));
}

void UserInfoKobb::setData(double uid, const QString& name, const QString& photo, const QString& socialId)
{
    // The uid and the social id are merged first, because isGuest and the guest name and picture
    // below depend on them.
    if (uid > 0)
        setUid(uid);
    const QString prefix = Hub::running().app().social().name();
    // With the prefix FB, "FB123" is stored as "123", while a bare "123" is ignored and the old
    // social id stays.
    if (!socialId.isEmpty() && socialId.startsWith(prefix))
        setSocId(socialId.mid(prefix.size()));
    if (!name.isEmpty()) {
        setName(name);
        followLanguage(false);
    } else if (isGuest()) {
        // Uses the record's own uid, since the argument may be 0 while the record already has an
        // id.
        setName(getGuestNameFromId(this->uid()));
        followLanguage(true);
    }
    if (!photo.isEmpty())
        setPhoto(photo);
    else if (this->photo().isEmpty() && isGuest())
        setPhoto(Hub::running().app().getPhotoUrl(this->uid()));
}

bool UserInfoKobb::countDownTo(Timer& timer, const QDateTime& end)
{
    // Only whole seconds are counted: with 2500 ms left the count is 2, so the flag goes off up to
    // a second before end. Less than one second leaves no tick to wait for, so the flag is off at
    // once.
    const qint64 left = end.toMSecsSinceEpoch() - Hub::running().clock().wallMs();
    if (left < 1000) {
        timer.stop();
        return false;
    }
    // A count past 32 bits would wrap and leave the timer ticking for ever.
    timer.setRepeatCount(int(std::min<qint64>(left / 1000, std::numeric_limits<int>::max())));
    timer.restart();
    return true;
}

void UserInfoKobb::setDateVIPOver(const QDateTime& end)
{
    // A date at or before the epoch counts as no end date, just like an invalid one.
    if (!end.isValid() || end.toMSecsSinceEpoch() <= 0) {
        timerVIP_.stop();
        setTimeVIP(0);
        setVip(false);
        return;
    }
    setVip(countDownTo(timerVIP_, end));
}

// Works like setDateVIPOver but keeps no time left, as only the completion of this timer is
// listened to.
void UserInfoKobb::setMultiplierUntil(const QDateTime& end)
{
    if (!end.isValid() || end.toMSecsSinceEpoch() <= 0) {
        timerMultiplier_.stop();
        setMultiplier(false);
        return;
    }
    setMultiplier(countDownTo(timerMultiplier_, end));
}
