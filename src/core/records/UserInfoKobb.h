#pragma once

#include "core/records/Rank.h"
#include "core/records/UserInfo.h"
#include "platform/ObservableList.h"
#include "platform/Timer.h"

#include <QDateTime>
#include <QJsonValue>

#include <memory>

/// The record of a player as the game shows them: the identity of UserInfo plus chips,
/// tournament standing, VIP and multiplier with their one-second countdowns, table,
/// free gifts, games, online flag, leaderboard standings and ELO. Only the own
/// player's record is given end dates; other records take their flags from rows.
class UserInfoKobb : public UserInfo {
    Q_OBJECT
    Q_PROPERTY(int money READ money WRITE setMoney NOTIFY moneyChanged)
    Q_PROPERTY(
        int tournamentMoney READ tournamentMoney WRITE setTournamentMoney NOTIFY tournamentMoneyChanged)
    Q_PROPERTY(
        int tournamentPlace READ tournamentPlace WRITE setTournamentPlace NOTIFY tournamentPlaceChanged)
    Q_PROPERTY(
        int tournamentGames READ tournamentGames WRITE setTournamentGames NOTIFY tournamentGamesChanged)
    Q_PROPERTY(bool vip READ vip WRITE setVip NOTIFY vipChanged)
    Q_PROPERTY(double timeVIP READ timeVIP NOTIFY timeVIPChanged)
    Q_PROPERTY(bool multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId NOTIFY tableIdChanged)
    Q_PROPERTY(int freeGifts READ freeGifts WRITE setFreeGifts NOTIFY freeGiftsChanged)
    Q_PROPERTY(int games READ games WRITE setGames NOTIFY gamesChanged)
    Q_PROPERTY(bool online READ online WRITE setOnline NOTIFY onlineChanged)
    Q_PROPERTY(int ELO READ ELO WRITE setELO NOTIFY ELOChanged)
    Q_PROPERTY(ListModelBase* acRanks READ acRanksModel CONSTANT)
public:
    explicit UserInfoKobb(
        double uid = 0, const QString& name = {}, const QString& photo = {}, const QString& socialId = {});

    /// A record from a server object with "id", "name", "avatarUrl" and "socialId".
    static std::shared_ptr<UserInfoKobb> getNew(const QJsonValue& object);
    /// The guest word followed by the last four digits of the id.
    static QString getGuestNameFromId(double uid);

    void setObj(const QJsonValue& object);
    /// Merges the values into the record: only a positive uid, a prefixed social id and
    /// a non-empty name or photo replace what is there; a guest without a name or
    /// photo gets the guest ones.
    void setData(
        double uid = 0, const QString& name = {}, const QString& photo = {}, const QString& socialId = {});

    /// End of the VIP status; an invalid date clears it.
    void setDateVIPOver(const QDateTime& end);
    void setMultiplierUntil(const QDateTime& end);

    int money() const { return money_; }
    void setMoney(int v) { assign(money_, v, this, &UserInfoKobb::moneyChanged); }
    int tournamentMoney() const { return tournamentMoney_; }
    void setTournamentMoney(int v)
    {
        assign(tournamentMoney_, v, this, &UserInfoKobb::tournamentMoneyChanged);
    }
    int tournamentPlace() const { return tournamentPlace_; }
    void setTournamentPlace(int v)
    {
        assign(tournamentPlace_, v, this, &UserInfoKobb::tournamentPlaceChanged);
    }
    int tournamentGames() const { return tournamentGames_; }
    void setTournamentGames(int v)
    {
        assign(tournamentGames_, v, this, &UserInfoKobb::tournamentGamesChanged);
    }
    bool vip() const { return vip_; }
    void setVip(bool v) { assign(vip_, v, this, &UserInfoKobb::vipChanged); }
    /// Milliseconds of VIP left, as of the last countdown tick.
    double timeVIP() const { return timeVIP_; }
    bool multiplier() const { return multiplier_; }
    void setMultiplier(bool v) { assign(multiplier_, v, this, &UserInfoKobb::multiplierChanged); }
    int tableId() const { return tableId_; }
    void setTableId(int v) { assign(tableId_, v, this, &UserInfoKobb::tableIdChanged); }
    int freeGifts() const { return freeGifts_; }
    void setFreeGifts(int v) { assign(freeGifts_, v, this, &UserInfoKobb::freeGiftsChanged); }
    int games() const { return games_; }
    void setGames(int v) { assign(games_, v, this, &UserInfoKobb::gamesChanged); }
    bool online() const { return online_; }
    void setOnline(bool v) { assign(online_, v, this, &UserInfoKobb::onlineChanged); }
    int ELO() const { return elo_; }
    void setELO(int v) { assign(elo_, v, this, &UserInfoKobb::ELOChanged); }

    ObservableList<Rank>& acRanks() { return acRanks_; }
    ListModelBase* acRanksModel() { return &acRanks_; }
    Timer& timerVIP() { return timerVIP_; }
    Timer& timerMultiplier() { return timerMultiplier_; }

signals:
    void moneyChanged();
    void tournamentMoneyChanged();
    void tournamentPlaceChanged();
    void tournamentGamesChanged();
    void vipChanged();
    void timeVIPChanged();
    void multiplierChanged();
    void tableIdChanged();
    void freeGiftsChanged();
    void gamesChanged();
    void onlineChanged();
    void ELOChanged();

private:
    /// Starts or stops a countdown to end; returns whether the flag it drives is on.
    bool countDownTo(Timer& timer, const QDateTime& end);
    void setTimeVIP(double v) { assign(timeVIP_, v, this, &UserInfoKobb::timeVIPChanged); }
    void followLanguage(bool follow);

    int money_ = 0;
    int tournamentMoney_ = 0;
    int tournamentPlace_ = 0;
    int tournamentGames_ = 0;
    bool vip_ = false;
    double timeVIP_ = 0;
    bool multiplier_ = false;
    int tableId_ = 0;
    int freeGifts_ = 0;
    int games_ = 0;
    bool online_ = false;
    int elo_ = 0;
    ObservableList<Rank> acRanks_;
    Timer timerVIP_;
    Timer timerMultiplier_;
    QMetaObject::Connection languageWatch_;
};
