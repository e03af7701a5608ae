/*
 * Keeps what the social connectors share: it checks and stores the parameter bag, hands events to
 * listeners and answers each operation without reaching a network. Events go out through one Qt
 * signal, and every handler filters by type for itself. A connector calls these versions as a
 * first gate, then declares itself initialised, which opens toURL, wallPost and updateFriends.
 * init reports a refusal by throwing, updateFriends by an event, the others by their return value.
 */
#include "core/social/Soc.h"

#include "core/Browser.h"
#include "platform/Clock.h"
#include "platform/Device.h"

#include <cmath>
#include <stdexcept>

namespace {

/// Whether a value of the bag counts as given: not missing, not null, and not an
/// empty text, false, zero or an empty collection.
bool given(const QVariant& value)
{
    // This runs first, so the cases below judge a value that is present. The text "0" counts as
    // given while the number 0 does not.
    if (value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN compares unequal to 0, so it needs its own test to count as not given.
        return number != 0 && !std::isnan(number);
    }
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return !value.toList().isEmpty();
    case QMetaType::QVariantMap:
        return !value.toMap().isEmpty();
    default:
        return true;
    }
}

} // namespace

Soc::Soc(Clock& clock, Device& device, QObject* parent)
    : ISoc(parent)
    , clock_(clock)
    , device_(device)
{ }

Soc::~Soc() = default;

// Events ----------------------------------------------------------------------------

void Soc::addEventListener(const QString& type, const QObject* owner, Handler handler)
{
    // A connection turns false once its owner is destroyed. Such records are swept out here, so
    // the list does not grow with listeners that never unsubscribed.
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.connection; });
    // Qt keeps the order of subscription, skips handlers removed during a delivery and
    // holds back those added during one; a handler's failure stops no other handler.
    auto connection = connect(this, &Soc::dispatched, owner ? owner : this,
        [this, type, handler = std::move(handler)](const SocEvent& event) {
            if (event.type == type)
                guarded(clock_, qPrintable(QStringLiteral("Soc; ") + type), [&] { handler(event); });
        });
    subscriptions_.push_back({type, owner, connection});
}

void Soc::removeEventListener(const QString& type, const QObject* owner)
{
    // Removes every handler with this type and owner, not just the newest, and drops dead records
    // on the way. A listener added without an owner is found by passing a null owner again.
    std::erase_if(subscriptions_, [&](const Subscription& s) {
        if (s.connection && (s.type != type || s.owner != owner))
            return false;
        disconnect(s.connection);
        return true;
    });
}

void Soc::dispatchEvent(const SocEvent& event) { emit dispatched(event); }

// Operations ------------------------------------------------------------------------

QString Soc::name() const { throw std::logic_error("Soc doesn't has a name yet. Redefine this function"); }

std::shared_ptr<UserInfoKobb> Soc::getNextInvitableFriendUserInfo()
{
    // Hands out the friends in turn. With three friends the index goes 0, 1, 2 and then wraps, so
    // the fourth call returns the first friend again. An index of 5 left from a longer list also
    // restarts at 0.
    if (arInvitableFriendsUserInfo_.empty())
        return nullptr;
    // The index outlives refills of the collection, which may have made it shorter.
    if (nextInvitableFriendUserInfo_ >= arInvitableFriendsUserInfo_.count())
        nextInvitableFriendUserInfo_ = 0;
    return arInvitableFriendsUserInfo_.at(nextInvitableFriendUserInfo_++);
}

bool Soc::init(const std::optional<QVariantMap>& parameters)
{
    if (!parameters)
        throw SocError(QStringLiteral("Soc.init; !parameters"), SocError::WRONG_PARAM);
    // This has to come before the test of initialized_, or a repeated start would be refused as
    // ALREADY_INITIALIZED.
    if (parameters->value(QStringLiteral("reinit")).toBool())
        initialized_ = false;
    if (initialized_)
        throw SocError(QStringLiteral("Soc.init; _initialized"), SocError::ALREADY_INITIALIZED);
    if (!given(parameters->value(QStringLiteral("userInfo"))))
        throw SocError(QStringLiteral("Soc.init; !parameters.userInfo"), SocError::WRONG_PARAM);
    if (!given(parameters->value(QStringLiteral("CUserInfo"))))
        throw SocError(QStringLiteral("Soc.init; !parameters.CUserInfo"), SocError::WRONG_PARAM);
    // The bag is stored after all checks have passed, so a refused call leaves the earlier one in
    // place.
    parameters_ = parameters;
    return true;
}

bool Soc::updateFriends()
{
    // True tells the connector to go on with its refresh. On false the listeners have already been
    // told, with NOT_INITIALIZED in the event, so the caller need not send another.
    if (initialized_)
        return true;
    SocEvent event{SocEvent::UPDATE_FRIENDS};
    event.error = SocError(QStringLiteral("Soc.updateFriends; !initialized"), SocError::NOT_INITIALIZED);
    dispatchEvent(event);
    return false;
}

bool Soc::showInviteFriend(const QString&, const QString&, const QString&, bool) { return true; }

QString Soc::getURL(const QString&) { return QStringLiteral(""); }

bool Soc::toURL(const QString& address, const QString& /*window*/)
{
    // The desktop's browser has no named windows: every address opens its own.
    if (!initialized_ || address.isEmpty())
        return false;
    // A refused or failed opening becomes false here, so callers need no handler of their own.
    try {
        return openExternal(device_, address);
    } catch (const std::exception&) {
        return false;
    }
}

bool Soc::wallPost(
    const QString& message, const QString&, const QString&, const QString&, const QString&, const QString&)
{
    return initialized_ && !message.isEmpty();
}

void Soc::setSupported(bool value) { assign(supported_, value, this, &ISoc::supportedChanged); }
