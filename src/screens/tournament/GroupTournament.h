#pragma once

#include "core/popups/PopUp.h"
#include "screens/tournament/Countdown.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class STournament;

/// The tournament pop-up: the countdown to the tournament's end, the top list with its
/// prizes, the player's own standing and the Join, Play, End and Close buttons. It
/// sends the player's choices and leaves every reply to the tournament service, whose
/// fields it shows; its own rules are the entry fee, which buttons may be pressed and
/// when it closes. A new one is made each time it opens; once closed it reacts to
/// nothing.
class GroupTournament : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Countdown* countdown READ countdown CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY buttonsChanged)
    Q_PROPERTY(QString startMoney READ startMoney NOTIFY buttonsChanged)
    Q_PROPERTY(QString joinText READ joinText NOTIFY buttonsChanged)
    Q_PROPERTY(bool joinEnabled READ joinEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool playEnabled READ playEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(QObject* tournament READ tournamentObject CONSTANT)
public:
    static constexpr int enterKey = 13;
    static constexpr int escapeKey = 27;

    explicit GroupTournament(QObject* parent = nullptr);
    ~GroupTournament() override;

    QString view() const override { return QStringLiteral("tournament/GroupTournament.qml"); }

    /// The time left to the tournament's end.
    Countdown* countdown() { return &countdown_; }
    /// The tournament's name in the chosen language.
    QString caption() const;
    /// The entry fee as decimal text: a VIP pays the base fee, others a rise for each
    /// earlier entry.
    const QString& startMoney() const { return startMoney_; }
    /// The Join button's second line: the fee, or the chips of the paid entry.
    const QString& joinText() const { return joinText_; }
    bool joinEnabled() const { return joinEnabled_; }
    bool playEnabled() const { return playEnabled_; }
    QObject* tournamentObject() const;
    bool closed() const { return closed_; }

    /// The fee for a base fee, its rise per entry and the entries so far.
    static qint32 entryFee(qint32 startMoney, double rise, qint32 entries, bool vip);

    Q_INVOKABLE void onClickJoin();
    Q_INVOKABLE void onClickPlay();
    Q_INVOKABLE void onClickEnd();
    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void key(int charCode);
    /// A tap on the picture of a top row (its slot index) or, with -1, of the own strip.
    Q_INVOKABLE void onClickAvatar(int slot);

    void shown() override;
    /// Ends every subscription and leaves the queue, without leaving the tournament.
    void close() override;

signals:
    void buttonsChanged();

private:
    void subscribe();
    void refreshCountdown();
    void refreshButtons();
    void leaveAndClose();
    template <class F> void action(const char* where, F&& body);

    bool subscribed_ = false;
    bool closed_ = false;
    bool joinEnabled_ = true;
    bool playEnabled_ = true;
    Countdown countdown_;
    QString startMoney_;
    QString joinText_;
};
