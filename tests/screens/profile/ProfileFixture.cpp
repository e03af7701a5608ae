/*
 * Turns a strip's cells into short text such as "A3 -27", so that tests can compare a whole strip
 * at once.
 */
#include "screens/profile/ProfileFixture.h"

#include "services/economy/Achievement.h"
#include "services/economy/Gift.h"

QString ProfileData::runs(const ObservableList<QObject>& strip)
{
    QStringList out;
    QChar last;
    int count = 0;
    auto flush = [&] {
        // The count is still 0 before the first cell and for an empty strip, so no blank run is
        // written.
        if (count > 0)
            out << QString(last) + QString::number(count);
    };
    for (const auto& cell : strip) {
        const QChar kind = qobject_cast<Achievement*>(cell.get()) ? u'A'
            : qobject_cast<Gift*>(cell.get())                     ? u'G'
                                                                  : u'-';
        if (kind != last) {
            flush();
            last = kind;
            count = 0;
        }
        ++count;
    }
    // The loop writes a run only when the kind changes, so the last one is still pending.
    flush();
    return out.join(u' ');
}
