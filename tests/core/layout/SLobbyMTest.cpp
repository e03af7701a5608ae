/*
 * Checks how the lobby's design space is scaled and placed for several screens, and that a changed
 * stage height is announced. Each case sets the screen before fetching the metrics.
 */
#include "core/layout/SLobbyM.h"
#include "support/TestClient.h"

namespace {

TEST(LobbyMetrics, PlacesTheDesignSpaceOnTheScreen)
{
    struct Case {
        QSize screen;
        double appHeight; // 0: the screen's
        double scale, y, s;
    };
    // The numbers follow from scale = width / 2732, y = (height - 2048 * scale) / 2 and s = height
    // / (538 * scale). For 1000 x 1000 that is 0.36603, (1000 - 749.63) / 2 = 125.18 and 5.07807.
    // A given stage height replaces the screen's, so the second case equals the first.
    const Case cases[] = {
        {{2732, 1536}, 0, 1, -256, 2.85502},
        {{2732, 2048}, 1536, 1, -256, 2.85502},
        {{2048, 1536}, 0, 0.74963, 0.375, 3.80855},
        {{1000, 1000}, 0, 0.36603, 125.18, 5.07807},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width() * 10000 + c.screen.height());
        TestClient client;
        client.platform().device_.screen = c.screen;
        SLobbyM& metrics = SLobbyM::getInstance();
        if (c.appHeight > 0)
            metrics.setStageHeight(c.appHeight);
        EXPECT_EQ(metrics.stageWidth(), c.screen.width());
        EXPECT_NEAR(metrics.scale(), c.scale, 0.000005);
        EXPECT_EQ(metrics.x(), 0);
        EXPECT_NEAR(metrics.y(), c.y, 0.005);
        EXPECT_NEAR(metrics.s(), c.s, 0.000005);
    }
}

TEST(LobbyMetrics, AnnouncesANewStageHeight)
{
    TestClient client;
    SLobbyM& metrics = SLobbyM::getInstance();
    int changes = 0;
    QObject::connect(&metrics, &SLobbyM::stageChanged, [&] { ++changes; });
    metrics.setStageHeight(600);
    // Setting the same height again must not emit the signal.
    metrics.setStageHeight(600);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(metrics.stageHeight(), 600);
}

} // namespace
