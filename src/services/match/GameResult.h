#pragma once

#include "core/popups/PopUp.h"
#include "core/records/UserInfoKobb.h"

#include <QString>

#include <memory>

/// One side of a finished match as the server reports it.
struct ResultSide {
    std::shared_ptr<UserInfoKobb> player;
    qint32 status = 0;
    double money = 0;
    qint32 points = 0;
    bool vip = false;
    qint32 elo = 0;
};

/// A finished two-player match from the player's side: the opponent, the player and
/// the outcome ("win", "lost" or "duce").
struct GameResult {
    qint32 notificationId = 0;
    qint32 gameId = 0;
    ResultSide opponent;
    ResultSide self;
    QString status;

    /// Reads the server's notice [id, -, game id, row, row]; the player's row is the
    /// first one that carries ownUid, else the second.
    static GameResult read(const QJsonValue& params, double ownUid);
};

/// What the match state needs of the result pop-up, whose looks are the screens'.
class GameResultPopUp : public PopUp {
    Q_OBJECT
public:
    using PopUp::PopUp;
    virtual void fill(const GameResult& result) = 0;
};
