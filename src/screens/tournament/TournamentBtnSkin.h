#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// What the lobby's tournament card shows of the current tournament: the status text,
/// the countdown to the begin and the jackpot digits. It follows the tournament
/// service and the chosen language for as long as it lives; the card lays it out.
class TournamentBtnSkin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labelText READ labelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString status READ status NOTIFY labelTextChanged)
    Q_PROPERTY(QString textTimeDays READ textTimeDays NOTIFY countdownChanged)
    Q_PROPERTY(QString textDays READ textDays NOTIFY countdownChanged)
    Q_PROPERTY(QString textTimeHours READ textTimeHours NOTIFY countdownChanged)
    Q_PROPERTY(QString textHours READ textHours NOTIFY countdownChanged)
    Q_PROPERTY(QString textTimeMinutes READ textTimeMinutes NOTIFY countdownChanged)
    Q_PROPERTY(QString textMinutes READ textMinutes NOTIFY countdownChanged)
    Q_PROPERTY(QString textTimeSeconds READ textTimeSeconds NOTIFY countdownChanged)
    Q_PROPERTY(QString textSeconds READ textSeconds NOTIFY countdownChanged)
    Q_PROPERTY(QStringList cells READ cells NOTIFY countdownChanged)
    Q_PROPERTY(QStringList digits READ digits NOTIFY digitsChanged)
public:
    explicit TournamentBtnSkin(QObject* parent = nullptr);

    const QString& labelText() const { return labelText_; }
    QString status() const;
    const QString& textTimeDays() const { return timeDays_; }
    const QString& textDays() const { return days_; }
    const QString& textTimeHours() const { return timeHours_; }
    const QString& textHours() const { return hours_; }
    const QString& textTimeMinutes() const { return timeMinutes_; }
    const QString& textMinutes() const { return minutes_; }
    const QString& textTimeSeconds() const { return timeSeconds_; }
    const QString& textSeconds() const { return seconds_; }
    /// The three cells shown: number, word, number, word, number, word.
    const QStringList& cells() const { return cells_; }
    /// One character of the jackpot a cell: digits, "," or ".".
    QStringList digits() const;

signals:
    void labelTextChanged();
    void countdownChanged();
    void digitsChanged();

private:
    void refreshCountdown();
    void refreshStatusText();

    QString labelText_;
    QString timeDays_, days_, timeHours_, hours_, timeMinutes_, minutes_, timeSeconds_, seconds_;
    QStringList cells_;
};
