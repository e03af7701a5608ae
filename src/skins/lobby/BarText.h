#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

/// What the lobby bar's labels make of the numbers they show: chip amounts with their
/// thousands grouped, the players-online wording and the VIP time left. It holds no
/// state; the wordings come from the caller, so a label follows a change of language.
class BarText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// 128450 as "128,450"; fractions are cut.
    Q_INVOKABLE static QString amount(double chips);
    /// The wording with "_players" standing for the grouped count.
    Q_INVOKABLE static QString playersOnline(const QString& wording, double count);
    /// Milliseconds left as whole days in the days wording ("_num _days") from one day
    /// up, below that as hours, minutes and seconds ("5:07:09"). Nothing left is "0:00:00".
    Q_INVOKABLE static QString timeLeft(double ms, const QString& daysWording);
};
