#pragma once

#include "core/Hub.h"
#include "core/records/MoneyData.h"
#include "core/records/UserInfoKobb.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

struct SocketEvent;

/// The own player and what the lobby shows of the whole game: the own record (which
/// the link, the player service and the social connector keep current), the players
/// online, the money accounts other than the main balance, and the server's free-text
/// notices. The halls, tables and the tournament belong to their services; the lobby
/// reaches them only through what those services hand it when they are made.
class SLobby : public QObject {
    Q_OBJECT
    Q_PROPERTY(UserInfoKobb* userInfo READ userInfoObject CONSTANT)
    Q_PROPERTY(int playersOnline READ playersOnline NOTIFY playersOnlineChanged)
    Q_PROPERTY(bool registrationBonus READ registrationBonus WRITE setRegistrationBonus NOTIFY
            registrationBonusChanged)
    TESSELO_SERVICE(SLobby)
public:
    explicit SLobby(Hub& hub);

    UserInfoKobb& userInfo() { return *userInfo_; }
    const std::shared_ptr<UserInfoKobb>& userInfoShared() const { return userInfo_; }
    UserInfoKobb* userInfoObject() { return userInfo_.get(); }

    qint32 playersOnline() const { return playersOnline_; }

    /// The latest state of every account reported with an id; never cleared.
    const std::map<qint32, std::shared_ptr<MoneyData>>& dMoney() const { return dMoney_; }
    void setMoneyData(std::shared_ptr<MoneyData> account);
    /// The account with this id, or none.
    Q_INVOKABLE MoneyData* moneyData(int id) const;

    bool registrationBonus() const { return registrationBonus_; }
    void setRegistrationBonus(bool v)
    {
        assign(registrationBonus_, v, this, &SLobby::registrationBonusChanged);
    }

    /// Forgets the halls and tables: both lists empty, both states NO, no hall chosen.
    void resetHalls() { emit hallsReset(); }
    /// Opens the tournament pop-up while there is a tournament.
    void showTournament();
    void tryPlaySingle() { }
    void tryPlayTournament() { }

    /// How the tournament service answers for the current tournament once it exists:
    /// its id (0 for none) and whether the player is inside it.
    void setTournament(std::function<qint32()> id, std::function<bool()> entered);
    qint32 tournamentId() const { return tournamentId_ ? tournamentId_() : 0; }
    bool tournamentEntered() const { return tournamentEntered_ && tournamentEntered_(); }

signals:
    void playersOnlineChanged();
    void registrationBonusChanged();
    void dMoneyChanged(qint32 id);
    /// resetHalls was asked: the halls and tables services empty theirs.
    void hallsReset();

private:
    void onAuth(const SocketEvent& reply);
    void onNotification(const SocketEvent& message);

    std::shared_ptr<UserInfoKobb> userInfo_;
    qint32 playersOnline_ = 0;
    std::map<qint32, std::shared_ptr<MoneyData>> dMoney_;
    bool registrationBonus_ = false;
    std::function<qint32()> tournamentId_;
    std::function<bool()> tournamentEntered_;
};
