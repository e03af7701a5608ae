#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The texts of a tournament countdown: the number and the unit word of each part of
/// the time left, and the three cells shown, which are days, hours and minutes while a
/// day or more is left and hours, minutes and seconds after that. The pop-up and the
/// lobby's card each keep one and show it with the time left to their date.
class Countdown : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString textTimeDays READ textTimeDays NOTIFY changed)
    Q_PROPERTY(QString textDays READ textDays NOTIFY changed)
    Q_PROPERTY(QString textTimeHours READ textTimeHours NOTIFY changed)
    Q_PROPERTY(QString textHours READ textHours NOTIFY changed)
    Q_PROPERTY(QString textTimeMinutes READ textTimeMinutes NOTIFY changed)
    Q_PROPERTY(QString textMinutes READ textMinutes NOTIFY changed)
    Q_PROPERTY(QString textTimeSeconds READ textTimeSeconds NOTIFY changed)
    Q_PROPERTY(QString textSeconds READ textSeconds NOTIFY changed)
    Q_PROPERTY(QStringList cells READ cells NOTIFY changed)
public:
    using QObject::QObject;

    const QString& textTimeDays() const { return timeDays_; }
    const QString& textDays() const { return days_; }
    const QString& textTimeHours() const { return timeHours_; }
    const QString& textHours() const { return hours_; }
    const QString& textTimeMinutes() const { return timeMinutes_; }
    const QString& textMinutes() const { return minutes_; }
    const QString& textTimeSeconds() const { return timeSeconds_; }
    const QString& textSeconds() const { return seconds_; }
    /// Number, word, number, word, number, word.
    const QStringList& cells() const { return cells_; }

    /// Shows the time left, split into its parts with the chosen language's words.
    void show(qint64 remainingMs);

signals:
    void changed();

private:
    QString timeDays_, days_, timeHours_, hours_, timeMinutes_, minutes_, timeSeconds_, seconds_;
    QStringList cells_;
};
