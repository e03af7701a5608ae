#pragma once

#include "core/Hub.h"
#include "platform/Clock.h"

#include <QObject>
#include <QString>

#include <memory>

struct SocketEvent;
class UserInfoKobb;

/// Who challenged, or was challenged, and for how much, as a duel message names it.
struct DuelOffer {
    double uid = 0;
    QString name;
    QString avatarUrl;
    int bet = 0;
};

/// The duel service: what an incoming challenge does (a refusal the player never
/// sees, the request toast, or the request pop-up), the note on a refused challenge
/// and the timed removal of such notes, and the reactions to a refused acceptance.
/// It keeps no challenge: those live at the server and in the open pop-ups, whose
/// buttons and subscriptions are their own.
class SDuels : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SDuels)
public:
    /// How long after the last duel event the refusal notes go.
    static constexpr auto refuseRemoval = 4s;
    /// The acceptance came too late: the challenge, or its challenger, is gone.
    static constexpr int challengeGone = 213;
    static constexpr int challengerGone = 217;
    static inline const QString duelSound = QStringLiteral("_duel");

    explicit SDuels(Hub& hub);
    ~SDuels() override;

    /// A record of a player named in a duel message, as online.
    static std::shared_ptr<UserInfoKobb> player(const DuelOffer& offer);

private:
    void onRequestGame(const SocketEvent& reply);
    void onGameRequested(const SocketEvent& message);
    void onAcceptGameRequest(const SocketEvent& reply);
    void onGameRequestRefused(const SocketEvent& message);
    void onGameRequestCanceled(const SocketEvent& message);

    /// The challenge as a toast on layer 2, the only one there; a tap opens it.
    void addPopUpSmall(const DuelOffer& offer);
    void addPopUpDuelRequest(const DuelOffer& offer);
    void showDuelRefuse(const DuelOffer& offer);
    /// In a game, at a table or in the tournament pop-up: no note and no request.
    bool busy() const;
    bool tournamentOnScreen() const;
    void restartRemoval();
    void refuse(double uid);

    Hub& hub_;
    Clock::Handle removal_ = 0;
};
