#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"
#include "platform/Timer.h"
#include "services/tournament/TournamentPrize.h"
#include "services/tournament/TournamentSlot.h"

#include <QDateTime>
#include <QJsonValue>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

struct SocketEvent;

/// The one current tournament as the server announced it: its id (0 for none), name
/// and entry terms, its dates with their one-second countdowns and the status they
/// give, its prizes with their jackpot shares, the jackpot digits of the lobby card,
/// the five places of the pop-up's top list, and whether the player has paid the
/// entry and is inside. It reads the replies to the tournament's requests, whoever
/// sent them, and opens the result pop-ups; it sends nothing itself. The tournament's
/// leaderboard belongs to the leaderboards, its chips account to the lobby.
class STournament : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString name READ name NOTIFY detailsChanged)
    Q_PROPERTY(int fee READ fee NOTIFY detailsChanged)
    Q_PROPERTY(int startMoney READ startMoney NOTIFY detailsChanged)
    Q_PROPERTY(double rejoinFeeRise READ rejoinFeeRise NOTIFY detailsChanged)
    Q_PROPERTY(QDateTime beginTime READ beginTime NOTIFY beginTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime NOTIFY endTimeChanged)
    Q_PROPERTY(bool joined READ joined WRITE setJoined NOTIFY joinedChanged)
    Q_PROPERTY(bool entered READ entered WRITE setEntered NOTIFY enteredChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(double prizesSum READ prizesSum NOTIFY prizesChanged)
    Q_PROPERTY(double jackpot READ jackpot WRITE setJackpot NOTIFY jackpotChanged)
    Q_PROPERTY(QStringList acJackpot READ acJackpot NOTIFY acJackpotChanged)
    Q_PROPERTY(int allPrizesMoney READ allPrizesMoney NOTIFY acJackpotChanged)
    Q_PROPERTY(ListModelBase* acPrizes READ acPrizesModel CONSTANT)
    Q_PROPERTY(ListModelBase* acTop READ acTopModel CONSTANT)
    Q_PROPERTY(TournamentPrize* prize0 READ prize0 NOTIFY prizesChanged)
    Q_PROPERTY(TournamentPrize* prize1 READ prize1 NOTIFY prizesChanged)
    Q_PROPERTY(TournamentPrize* prize2 READ prize2 NOTIFY prizesChanged)
    Q_PROPERTY(TournamentPrize* prize3 READ prize3 NOTIFY prizesChanged)
    Q_PROPERTY(TournamentPrize* prize4 READ prize4 NOTIFY prizesChanged)
    TESSELO_SERVICE(STournament)
public:
    static inline const QString BEGIN = QStringLiteral("BEGIN");
    static inline const QString RUN = QStringLiteral("RUN");
    static inline const QString END = QStringLiteral("END");
    static constexpr auto tick = 1000ms;
    static constexpr int topSlots = 5;
    /// The lobby card has room for this many characters of the jackpot.
    static constexpr int maxJackpotDigits = 10;
    static constexpr int minJackpotDigits = 3;

    explicit STournament(Hub& hub);
    ~STournament() override;

    qint32 id() const { return id_; }
    void setId(qint32 v);
    const QString& name() const { return name_; }
    qint32 fee() const { return fee_; }
    qint32 startMoney() const { return startMoney_; }
    double rejoinFeeRise() const { return rejoinFeeRise_; }

    const QDateTime& beginTime() const { return beginTime_; }
    void setBeginTime(const QDateTime& date);
    const QDateTime& endTime() const { return endTime_; }
    void setEndTime(const QDateTime& date);
    Timer& timerBeginTime() { return timerBeginTime_; }
    Timer& timerEndTime() { return timerEndTime_; }
    /// What a countdown shows: the whole seconds left on its ticker, in milliseconds.
    static qint64 remainingMs(const Timer& countdown);

    bool joined() const { return joined_; }
    void setJoined(bool v) { assign(joined_, v, this, &STournament::joinedChanged); }
    bool entered() const { return entered_; }
    void setEntered(bool v) { assign(entered_, v, this, &STournament::enteredChanged); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { assign(enabled_, v, this, &STournament::enabledChanged); }
    /// BEGIN, RUN or END; empty until the first tournament.
    const QString& status() const { return status_; }

    ObservableList<TournamentPrize>& acPrizes() { return acPrizes_; }
    ListModelBase* acPrizesModel() { return &acPrizes_; }
    TournamentPrize* prize(int index) const;
    TournamentPrize* prize0() const { return prize(0); }
    TournamentPrize* prize1() const { return prize(1); }
    TournamentPrize* prize2() const { return prize(2); }
    TournamentPrize* prize3() const { return prize(3); }
    TournamentPrize* prize4() const { return prize(4); }
    ObservableList<TournamentSlot>& acTop() { return acTop_; }
    ListModelBase* acTopModel() { return &acTop_; }

    double prizesSum() const { return prizesSum_; }
    double jackpot() const { return jackpot_; }
    void setJackpot(double amount);
    const QStringList& acJackpot() const { return acJackpot_; }
    qint32 allPrizesMoney() const;

    /// Reads one tournament object of "setTournaments".
    void deserialize(const QJsonValue& tournament);
    /// Takes the current tournament's chips account into the own record and the flags.
    void updateTournamentMoney();
    void updatePrizesSum();
    void addPrizeToTop(int slot);
    /// Copies the players of places 1 to 5 of the tournament's leaderboard into the
    /// slots; places without a player keep what their slot holds.
    void updateTop();
    /// How the leaderboards answer for the row of a place in the leaderboard of an id
    /// and its player: none while there is no such leaderboard, row or player. The
    /// leaderboards hand this over when they are made; until then the slots keep theirs.
    using TopRow = std::function<TournamentSlot::Held(qint32 topId, int place)>;
    void setTopRows(TopRow rows) { topRows_ = std::move(rows); }

signals:
    void idChanged();
    void detailsChanged();
    void beginTimeChanged();
    void endTimeChanged();
    void joinedChanged();
    void enteredChanged();
    void enabledChanged();
    void statusChanged();
    void prizesChanged();
    void jackpotChanged();
    void acJackpotChanged();

private:
    void onSetTournaments(const SocketEvent& message);
    void onJoin(const SocketEvent& reply);
    void onEnter(const SocketEvent& reply);
    void onResult(const SocketEvent& message, bool won);
    void onNotification(const SocketEvent& message);
    void setStatus(const QString& status);
    void updateStatus();
    void restartCountdown(Timer& countdown, Clock::Handle& runOut, const QDateTime& date);
    void refreshTotals();
    void rebuildJackpotDigits();
    /// A tournament of another id shows nothing of the former one.
    void forgetFormerTournament();

    Hub& hub_;
    qint32 id_ = 0;
    QString name_;
    qint32 fee_ = 0;
    qint32 startMoney_ = 0;
    double rejoinFeeRise_ = 0;
    QDateTime beginTime_;
    QDateTime endTime_;
    Timer timerBeginTime_;
    Timer timerEndTime_;
    Clock::Handle beginRunOut_ = 0;
    Clock::Handle endRunOut_ = 0;
    bool joined_ = false;
    bool entered_ = false;
    bool enabled_ = false;
    QString status_;
    ObservableList<TournamentPrize> acPrizes_;
    std::array<std::shared_ptr<TournamentPrize>, topSlots> prizes_;
    ObservableList<TournamentSlot> acTop_;
    double prizesSum_ = 0;
    // Until the server names the jackpot it counts as none.
    double jackpot_ = 0;
    QStringList acJackpot_{QStringLiteral("."), QStringLiteral("."), QStringLiteral(".")};
    TopRow topRows_;
};
