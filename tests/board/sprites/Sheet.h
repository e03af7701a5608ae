#pragma once

#include "board/art/BoardArt.h"

#include <QPointF>

#include <gtest/gtest.h>

namespace sheet {

/// The board's own art, drawn once for all the sprite tests at factor 1.
inline const board::BoardArt& art()
{
    static const board::BoardArt loaded = [] {
        board::BoardArt a;
        EXPECT_TRUE(a.load(QStringLiteral(":/board/board.svg"), 1));
        return a;
    }();
    return loaded;
}

inline void expectNear(QPointF actual, QPointF expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

} // namespace sheet
