/*
 * Derives the bar's fill and step rows from SSingleGame, rebuilding both whole on each change of
 * its points or table and announcing them with one signal.
 */
#include "screens/game/GroupSingleGameProgress.h"

#include "core/link/Payload.h"
#include "services/match/SSingleGame.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// The score's own height stops short of the bar's top by this much.
constexpr double scoreInset = 2; // pixels

} // namespace

void GroupSingleGameProgress::attach()
{
    SSingleGame& game = SSingleGame::getInstance();
    connect(&game, &SSingleGame::pointsChanged, this, &GroupSingleGameProgress::update);
    connect(&game, &SSingleGame::tableChanged, this, &GroupSingleGameProgress::update);
    // Picks up what was set before the connections existed.
    update();
}

void GroupSingleGameProgress::update()
{
    const SSingleGame& game = SSingleGame::getInstance();
    const int most = game.maxPoints();
    // A maximum of 0 skips the division. With 50 of 100 points, 450 / 100 * 50 - 2 is 223, and
    // less 18 the fill is 205; at 0 points the -20 is raised to 16.
    const int reached = most > 0 ? int(std::trunc(double(barHeight) / most * game.points() - scoreInset)) : 0;
    fillHeight_ = std::clamp(reached - fillInset, shortestFill, barHeight);
    steps_.clear();
    for (const SSingleGame::Step& step : game.acPointsReversed()) {
        steps_.push_back(QVariantMap{
            {QStringLiteral("label"), QStringLiteral("x") + payload::numberText(payload::toReal(step->mul))},
            {QStringLiteral("height"), step->height},
            {QStringLiteral("reached"), game.points() >= step->points}});
    }
    emit changed();
}
