#pragma once

#include "screens/tournament/Countdown.h"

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
    Q_PROPERTY(Countdown* countdown READ countdown CONSTANT)
    Q_PROPERTY(QStringList digits READ digits NOTIFY digitsChanged)
public:
    explicit TournamentBtnSkin(QObject* parent = nullptr);

    const QString& labelText() const { return labelText_; }
    QString status() const;
    /// The time left to the tournament's begin, kept current while it lies ahead.
    Countdown* countdown() { return &countdown_; }
    /// One character of the jackpot a cell: digits, "," or ".".
    QStringList digits() const;

signals:
    void labelTextChanged();
    void digitsChanged();

private:
    void refreshCountdown();
    void refreshStatusText();

    QString labelText_;
    Countdown countdown_;
};
