/*
 * Turns the rows' numbers into text, giving an empty string where no place can be shown.
 */
#include "screens/tops/TopsText.h"

#include "services/tops/TopItem.h"

#include <QLocale>

QString TopsText::placeText(double place)
{
    // The negated test also turns away NaN; a place of 3.7 is cut to "3".
    if (!(place >= 1) || place >= TopItem::NO_PLACE)
        return {};
    return QString::number(qint64(place));
}

// The fixed English locale writes 1234567 as "1,234,567" whatever the system's language.
QString TopsText::moneyText(int money) { return QLocale(QLocale::English).toString(money); }
