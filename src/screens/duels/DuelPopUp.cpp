/*
 * Keeps the other player and the stake of a duel pop-up and builds its texts from them at each
 * read, so a change of either must emit textsChanged.
 */
#include "screens/duels/DuelPopUp.h"

#include "core/global/SGlobal.h"
#include "core/popups/SPopUps.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"

#include <QLocale>

#include <algorithm>

void DuelPopUp::setUserInfo(std::shared_ptr<UserInfoKobb> user)
{
    // Without this, a rename of the former player would still refresh the texts.
    disconnect(nameWatch_);
    userInfo_ = std::move(user);
    if (userInfo_)
        nameWatch_ = connect(userInfo_.get(), &UserInfo::nameChanged, this, &DuelPopUp::textsChanged);
    emit userInfoChanged();
    emit textsChanged();
}

void DuelPopUp::setBet(int stake)
{
    if (stake == bet_)
        return;
    bet_ = stake;
    emit betChanged();
    emit textsChanged();
}

QString DuelPopUp::title() const { return SLocals::getInstance().text(titleKey()); }

QString DuelPopUp::text() const { return filled(textKey()); }

QString DuelPopUp::filled(const char* key) const
{
    // Read through the virtual bet(), so a subclass's own stake reaches both the number and the
    // plural.
    const int stake = bet();
    return fillPlaceholders(SLocals::getInstance().text(key),
        {{QStringLiteral("_name"), userInfo_ ? userInfo_->name() : QString()},
            {QStringLiteral("_bet"), amount(stake)},
            {QStringLiteral("_chips"), SLocals::getInstance().suffix(QStringLiteral("chip"), stake)}});
}

QString DuelPopUp::amount(double chips)
{
    // The cast drops any fraction: 1500.9 shows as "1,500".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(chips));
}

void DuelPopUp::play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }

bool DuelPopUp::leave()
{
    // Only the first call gets true, so a caller can tie what it does once to that result.
    if (std::exchange(closed_, true))
        return false;
    SPopUps::getInstance().remove(this);
    return true;
}

void DuelPopUp::onClickAvatar()
{
    action("DuelPopUp.onClickAvatar", [this] {
        play("click");
        // The record outlives the pop-up that closes here.
        const std::shared_ptr<UserInfoKobb> user = userInfo_;
        close();
        // Without a record the tap only closes the pop-up.
        if (user)
            SGlobal::getInstance().showUserInfo(user);
    });
}
