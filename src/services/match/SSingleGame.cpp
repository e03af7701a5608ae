/*
 * Holds the stakes and score steps of the single game and carries a game saved at login over to
 * the moment it can be opened. The login stores the saved data and the stake; the table message
 * then fills the stakes, builds the steps of its first entry and opens the saved game if one is
 * waiting. The steps are rebuilt for another stake through sigleGameBet(), and the goal is looked
 * up in them.
 */
#include "services/match/SSingleGame.h"

#include "core/AppHost.h"
#include "core/link/SSocketHTTP.h"
#include "services/match/SGame.h"

#include <cmath>
#include <stdexcept>

namespace {

using namespace payload;

/// The match state reads the login before this does, and the link before both.
constexpr int belowMatchState = Priority::Highest - 2;

/// Cut toward zero; a bar over a table whose top score is 0 has no height to share.
qint32 wholePart(double value) { return std::isfinite(value) ? toInt32(QJsonValue(value)) : 0; }

} // namespace

SSingleGame::SSingleGame(Hub& hub)
    : hub_(hub)
{
    // Made first, so that its login handler has run by the time this one reads it.
    SGame::getInstance();
    SSocketHTTP& server = link();
    server.addEventListener(
        QStringLiteral("auth"), this, [this](const SocketEvent& e) { onAuth(e); }, belowMatchState);
    server.addEventListener(
        QStringLiteral("setSingleGame"), this, [this](const SocketEvent& e) { onSetSingleGame(e); },
        Priority::Highest);
}

bool SSingleGame::ready() const
{
    return acBets_.size() >= stakesShown && acPoints_.size() >= std::size_t(stepsShown);
}

// The old steps are dropped before anything is checked, so after an exception both lists are empty
// and ready() is false. If several entries share the stake, the first one counts.
void SSingleGame::sigleGameBet(int stake)
{
    acPoints_.clear();
    acPointsReversed_.clear();
    if (table_.isEmpty()) {
        emit tableChanged();
        return;
    }
    QJsonValue entry;
    for (const QJsonValue& candidate : table_) {
        if (toInt32(field(candidate, "bet")) == stake) {
            entry = candidate;
            break;
        }
    }
    if (!entry.isObject())
        throw std::invalid_argument("SSingleGame.set sigleGameBet; !objGame");
    const QJsonValue winPoints = field(entry, "winPoints");
    const QJsonValue multipliers = field(entry, "multipliers");
    if (!winPoints.isArray() || !multipliers.isArray() || size(winPoints) != size(multipliers)) {
        throw std::invalid_argument(
            "SSingleGame.set sigleGameBet; !arPoints || !arMul || arPoints.length != arMul.length");
    }
    // The last threshold stands for the full bar, which presumes that the table lists its steps in
    // rising order.
    maxPoints_ = toInt32(at(winPoints, size(winPoints) - 1));
    qint32 total = 0;
    for (int i = 0; i < size(winPoints); ++i) {
        const qint32 stepPoints = toInt32(at(winPoints, i));
        // Each height is the step's position on the bar less what the earlier steps took, so cut
        // fractions carry over. For thresholds 100, 200 and 400 the heights are 112, 113 and 225,
        // which add up to 450.
        const qint32 height
            = wholePart(double(barHeight) / double(maxPoints_) * double(stepPoints) - double(total));
        total += height;
        auto step = std::make_shared<SingleGameStep>(SingleGameStep{stepPoints, at(multipliers, i), height});
        acPoints_.push_back(step);
        // Both lists share the same step objects; this one merely holds them from last to first.
        acPointsReversed_.insert(acPointsReversed_.begin(), step);
    }
    emit tableChanged();
}

int SSingleGame::getNextPointsToWin() const
{
    for (const Step& step : acPoints_) {
        // Strictly greater, so the goal just reached is passed over. With steps 100, 200 and 400,
        // a goal of 200 gives 400, and a goal of 400 gives 0.
        if (step->points > pointsToWin_)
            return step->points;
    }
    return 0;
}

std::optional<QJsonValue> SSingleGame::takeRestoreDataSingle()
{
    std::optional<QJsonValue> data;
    // The swap leaves the member empty, so a later table message does not open the same game
    // again.
    data.swap(restoreDataSingle_);
    return data;
}

void SSingleGame::onSetSingleGame(const SocketEvent& message)
{
    if (message.error)
        return;
    acBets_ = QJsonArray();
    acPoints_.clear();
    acPointsReversed_.clear();
    table_ = message.params.toArray();
    if (!table_.isEmpty()) {
        for (const QJsonValue& entry : table_)
            acBets_.append(field(entry, "bet"));
        sigleGameBet(toInt32(field(table_.first(), "bet")));
    } else {
        // sigleGameBet() signals the change in the other branch, so an empty table needs its own
        // signal.
        emit tableChanged();
    }
    setPoints(0);
    setPointsToWin(getNextPointsToWin());
    // Opening waits until here because the stakes and steps must be in place first.
    if (restoreDataSingle_)
        hub_.app().showSingleGame();
}

void SSingleGame::onAuth(const SocketEvent& reply)
{
    if (reply.error || !reply.result)
        return;
    const QJsonValue game = field(*reply.result, "game");
    // The game object is checked as well as the mode, since single() keeps its value from an
    // earlier match when the login brings no game.
    if (!game.isObject() || !SGame::getInstance().single())
        return;
    selectedBet_ = toInt32(field(game, "bet"));
    setPoints(0);
    setPointsToWin(getNextPointsToWin());
    // The optional counts as filled even when the "data" field is missing, so the table message
    // still opens the game.
    restoreDataSingle_ = field(game, "data");
}
