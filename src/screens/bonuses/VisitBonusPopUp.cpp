/*
 * Supplies the view of a daily-bonus ladder with its texts and day cells, and turns taps and keys
 * into a close or a subclass's body action. The setters and a change of the texts lead to the one
 * signal fieldsChanged, on which the view reads its properties again. Closing sets a flag that
 * makes later taps and keys do nothing.
 */
#include "screens/bonuses/VisitBonusPopUp.h"

#include "core/popups/SPopUps.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"

#include <QLocale>

VisitBonusPopUp::VisitBonusPopUp(QObject* parent)
    : PopUp(parent)
{
    // The texts are looked up at each read and not stored, so this signal is enough to refresh
    // them.
    connect(&SLocals::getInstance(), &SLocals::change, this, &VisitBonusPopUp::fieldsChanged);
}

void VisitBonusPopUp::setDataProvider(const QVariantList& days)
{
    dataProvider_ = days;
    emit fieldsChanged();
}

void VisitBonusPopUp::setDay(int day) { assign(day_, day, this, &VisitBonusPopUp::fieldsChanged); }

void VisitBonusPopUp::setFriendCount(int count)
{
    assign(friendCount_, count, this, &VisitBonusPopUp::fieldsChanged);
}

void VisitBonusPopUp::setFriendMoney(int chips)
{
    assign(friendMoney_, chips, this, &VisitBonusPopUp::fieldsChanged);
}

QString VisitBonusPopUp::title() const { return SLocals::getInstance().text("popUpVisitBonusTitle"); }

QString VisitBonusPopUp::text() const { return SLocals::getInstance().text("popUpVisitBonusText"); }

QString VisitBonusPopUp::textInviteFriends() const
{
    return SLocals::getInstance().text("popUpVisitBonusTextInviteFriends");
}

// Number and noun are chosen from the same value, so they agree. With 3 friends and 1500 chips the
// text gets "3" and "1,500"; the grouping is US English whatever the system's locale.
QString VisitBonusPopUp::textFriends() const
{
    const SLocals& texts = SLocals::getInstance();
    return fillPlaceholders(texts.text("popUpVisitBonusTextFriends"),
        {{QStringLiteral("_numFriends"), QString::number(friendCount_)},
            {QStringLiteral("_friends"), texts.suffix(QStringLiteral("friend"), friendCount_)},
            {QStringLiteral("_numChips"),
                QLocale(QLocale::English, QLocale::UnitedStates).toString(friendMoney_)},
            {QStringLiteral("_chips"), texts.suffix(QStringLiteral("chip"), friendMoney_)}});
}

// With count 5 and reached 3, day 3 gets the Selected cell, day 4 the plain one and day 5 Last;
// with reached 5, day 5 gets LastSelected.
QString VisitBonusPopUp::cellFor(int itemDay, int count, int reached)
{
    const bool isReached = itemDay <= reached;
    if (itemDay < count)
        return isReached ? QStringLiteral("ItemRendererVisitBonusItemSelected")
                         : QStringLiteral("ItemRendererVisitBonusItem");
    return isReached ? QStringLiteral("ItemRendererVisitBonusItemLastSelected")
                     : QStringLiteral("ItemRendererVisitBonusItemLast");
}

QString VisitBonusPopUp::itemRenderer(int index) const
{
    if (index < 0 || index >= dataProvider_.size())
        return {};
    // The day is the entry's own "day" value, not its index, so the last entry gets a Last cell
    // only if its day is at least the size of the list.
    const int itemDay = dataProvider_.at(index).toMap().value(QStringLiteral("day")).toInt();
    return cellFor(itemDay, int(dataProvider_.size()), day_);
}

void VisitBonusPopUp::onClickClose()
{
    action("VisitBonusPopUp.onClickClose", [this] {
        play("clickCancel");
        close();
    });
}

void VisitBonusPopUp::key(int charCode)
{
    // Other codes are ignored. onClickBody is virtual, so Enter does what the subclass chose, and
    // nothing by default.
    if (charCode == escapeKey)
        onClickClose();
    else if (charCode == enterKey)
        onClickBody();
}

void VisitBonusPopUp::close()
{
    // The flag is set before the removal, so a close that comes back in during remove returns
    // here.
    if (std::exchange(closed_, true))
        return;
    SPopUps::getInstance().remove(this);
}

void VisitBonusPopUp::play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }
