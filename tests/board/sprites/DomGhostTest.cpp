/*
 * Checks that one reusable preview tile shows the right pips for a pair of values without making
 * new images. The visible pips are gathered as a set of places and compared with a table, and a
 * death test covers a value out of range.
 */
#include "Sheet.h"

#include "board/sprites/DomGhost.h"

#include <set>
#include <utility>

namespace {

using board::DomGhost;
using board::Node;

// A set, so the order of the pips does not matter; the coordinates are compared exactly.
std::set<std::pair<double, double>> shownPlaces(const DomGhost& ghost)
{
    std::set<std::pair<double, double>> places;
    for (int i = 0; i < DomGhost::pipCount; ++i) {
        if (ghost.pip(i).visible())
            places.insert({ghost.pip(i).x(), ghost.pip(i).y()});
    }
    return places;
}

TEST(DomGhost, IsMadeTransparentAndShowsOnlyThePipsOfItsValues)
{
    Node root;
    Node field;
    root.addChild(&field);
    DomGhost ghost(sheet::art(), root);
    EXPECT_EQ(ghost.alpha(), 0);
    EXPECT_EQ(ghost.shownPips(), 0);
    ghost.setParent(field);
    EXPECT_EQ(field.childIndex(&ghost), 0);
    const int images = ghost.numChildren();

    // The order of the rows matters: 0:0 follows 6:6, so setup must also hide pips shown before.
    // The pips of n1 have negative y, those of n2 positive: 3:1 gives three above and one below.
    const struct {
        int n1, n2;
        std::set<std::pair<double, double>> places;
    } previews[] = {
        {6, 6,
            {{15, -29}, {-15, -29}, {15, -14}, {-15, -44}, {15, -44}, {-15, -14}, {15, 29}, {-15, 29},
                {15, 44}, {-15, 14}, {15, 14}, {-15, 44}}},
        {0, 0, {}},
        {3, 1, {{0, -29}, {15, -14}, {-15, -44}, {0, 29}}},
        {0, 2, {{15, 44}, {-15, 14}}},
    };
    for (const auto& p : previews) {
        ghost.setup(p.n1, p.n2);
        EXPECT_EQ(shownPlaces(ghost), p.places) << p.n1 << ":" << p.n2;
        EXPECT_EQ(ghost.n1(), p.n1);
        EXPECT_EQ(ghost.n2(), p.n2);
    }
    EXPECT_EQ(ghost.numChildren(), images) << "setup makes no image";
    EXPECT_EQ(ghost.scaleX(), 1);
}

TEST(DomGhostDeathTest, AValueOutsideTheRangeChangesNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Node root;
    DomGhost ghost(sheet::art(), root);
    ghost.setup(2, 1);
    // In a debug build the call dies in a child process; in a release build it runs here, and the
    // checks below then prove that the 2:1 with its three pips was kept.
    EXPECT_DEBUG_DEATH(ghost.setup(7, 1), "outside 0 to 6");
    EXPECT_EQ(ghost.n1(), 2);
    EXPECT_EQ(ghost.shownPips(), 3);
}

} // namespace
