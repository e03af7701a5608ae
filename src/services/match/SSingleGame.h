#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

struct SocketEvent;

/// One step of score in the single game: the points that reach it, its multiplier as
/// the server sent it, and its share of the progress bar.
struct SingleGameStep {
    qint32 points = 0;
    QJsonValue mul;
    qint32 height = 0;
};

/// The single game against the house as the server describes it: the stakes on offer,
/// the steps of score with their multipliers and bar heights, the running score and
/// the next threshold, and a single game that was running at login until the board
/// takes it. It reads the table and the login; the game screen writes the score, and
/// the application object opens the game.
class SSingleGame : public QObject {
    Q_OBJECT
    Q_PROPERTY(int points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(int pointsToWin READ pointsToWin WRITE setPointsToWin NOTIFY pointsToWinChanged)
    Q_PROPERTY(int maxPoints READ maxPoints NOTIFY tableChanged)
    TESSELO_SERVICE(SSingleGame)
public:
    using Step = std::shared_ptr<SingleGameStep>;

    /// The progress bar that the step heights share, in pixels.
    static constexpr int barHeight = 450;
    /// What the game's panel offers: three stakes and four multipliers.
    static constexpr int stakesShown = 3;
    static constexpr int stepsShown = 4;

    explicit SSingleGame(Hub& hub);

    const QJsonArray& acBets() const { return acBets_; }
    const std::vector<Step>& acPoints() const { return acPoints_; }
    const std::vector<Step>& acPointsReversed() const { return acPointsReversed_; }
    int maxPoints() const { return maxPoints_; }
    int points() const { return points_; }
    void setPoints(int v) { assign(points_, v, this, &SSingleGame::pointsChanged); }
    int pointsToWin() const { return pointsToWin_; }
    void setPointsToWin(int v) { assign(pointsToWin_, v, this, &SSingleGame::pointsToWinChanged); }
    int selectedBet() const { return selectedBet_; }
    const QJsonArray& table() const { return table_; }

    /// Whether the server's table has brought enough stakes and steps for the panel.
    bool ready() const;
    /// Builds the steps of the table entry with that stake. An entry that is missing
    /// or malformed is a programming error.
    void sigleGameBet(int stake);
    /// The points of the first step above the current threshold; 0 when none is left.
    int getNextPointsToWin() const;

    const std::optional<QJsonValue>& restoreDataSingle() const { return restoreDataSingle_; }
    /// Hands the saved game over once: it is gone here afterwards.
    std::optional<QJsonValue> takeRestoreDataSingle();

signals:
    void pointsChanged();
    void pointsToWinChanged();
    void tableChanged();

private:
    void onSetSingleGame(const SocketEvent& message);
    void onAuth(const SocketEvent& reply);

    Hub& hub_;
    QJsonArray acBets_;
    std::vector<Step> acPoints_;
    std::vector<Step> acPointsReversed_;
    int maxPoints_ = 1;
    int points_ = 0;
    int pointsToWin_ = 0;
    int selectedBet_ = 0;
    QJsonArray table_;
    std::optional<QJsonValue> restoreDataSingle_;
};
