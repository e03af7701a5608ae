#include "SkinsFixture.h"

#include "skins/effects/Filters.h"
#include "skins/effects/Tint.h"
#include "skins/effects/Tweens.h"

#include <functional>

namespace {

using Ms = std::chrono::milliseconds;

class FiltersTest : public SkinsTest {
protected:
    Filters filters;
    QQuickItem target;

    bool animating() { return Tweens::getInstance().animating(&target); }
    double tint(const char* name) { return Tint::of(&target)->property(name).toDouble(); }
    /// Moves the clock to t after the start of the test.
    void at(Ms t) { client.advance(t - client.clock().now()); }
};

QVariantMap exposure(double value) { return {{"exposure", value}}; }

// The moments that matter of each animation: where a value stands then, when the last
// tween ends (the target is free again) and the value it rests at.
TEST_F(FiltersTest, EachAnimationRunsItsTimesAndEndsAtRest)
{
    const struct {
        const char* name;
        std::function<void(Filters&, QQuickItem&)> call;
        const char* value;
        std::vector<std::pair<Ms, double>> probes;
        Ms end;
        double rest;
    } cases[] = {
        {"flash", [](Filters& f, QQuickItem& t) { f.flash(&t); }, "exposure", {{390ms, 1}, {500ms, 1.3}},
            700ms, 1},
        {"flash, repeat 2", [](Filters& f, QQuickItem& t) { f.flash(&t, exposure(1.3), exposure(1), 2); },
            "exposure", {{800ms, 1.3}, {1100ms, 1.3}}, 1300ms, 1},
        {"flashSlow", [](Filters& f, QQuickItem& t) { f.flashSlow(&t); }, "exposure",
            {{500ms, 1}, {1000ms, 1.3}}, 2000ms, 1},
        {"flashSlow, repeat 2",
            [](Filters& f, QQuickItem& t) { f.flashSlow(&t, exposure(1.3), exposure(1), 2); }, "exposure",
            {{2500ms, 1.3}, {4000ms, 1.3}}, 5000ms, 1},
        {"colorize", [](Filters& f, QQuickItem& t) { f.colorize(&t); }, "amount",
            {{200ms, 0}, {400ms, 0.5}, {600ms, 0}, {2000ms, 0.5}}, 2200ms, 0},
        {"colorize, brightness", [](Filters& f, QQuickItem& t) { f.colorize(&t, 2); }, "brightness",
            {{400ms, 1.3}, {800ms, 1.3}}, 1000ms, 1},
        {"flashAlpha from 0.5",
            [](Filters& f, QQuickItem& t) {
                t.setOpacity(0.5);
                f.flashAlpha(&t);
            },
            "opacity", {{400ms, 0.2}, {600ms, 0.5}, {3200ms, 0.2}}, 3400ms, 0.5},
        {"flashAlpha after a delay", [](Filters& f, QQuickItem& t) { f.flashAlpha(&t, 1, 1.0 / 3); },
            "opacity", {{533ms, 1}, {733ms, 0.2}}, 933ms, 1},
        {"flash5", [](Filters& f, QQuickItem& t) { f.flash5(&t); }, "amount",
            {{400ms, 1}, {600ms, 0}, {2000ms, 1}}, 2200ms, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target.setOpacity(1);
        const Ms start = client.clock().now();
        c.call(filters, target);
        const auto value
            = [&] { return std::string(c.value) == "opacity" ? target.opacity() : tint(c.value); };
        for (const auto& [t, expected] : c.probes) {
            at(start + t);
            EXPECT_NEAR(value(), expected, 1e-9) << "at " << t.count() << " ms";
        }
        at(start + c.end - 1ms);
        EXPECT_TRUE(animating()) << "still running just before its end";
        at(start + c.end);
        EXPECT_FALSE(animating()) << "done at " << c.end.count() << " ms";
        EXPECT_DOUBLE_EQ(value(), c.rest);
        EXPECT_FALSE(Tint::of(&target)->shown()) << "no effect left on the control";
    }
}

TEST_F(FiltersTest, OnlyARunningTweenHoldsOffANewAnimation)
{
    // Mid-blink: the second call does nothing, so the first ends on time.
    filters.colorize(&target);
    at(300ms);
    filters.colorize(&target);
    filters.flashAlpha(&target);
    filters.flash(&target);
    at(2200ms);
    EXPECT_FALSE(animating());
    EXPECT_DOUBLE_EQ(target.opacity(), 1);

    // Before the first tween has started the target is free: a second blinking runs
    // beside the first and ends 0.1 s later.
    const Ms start = client.clock().now();
    filters.colorize(&target);
    at(start + 100ms);
    filters.colorize(&target);
    at(start + 2200ms);
    EXPECT_TRUE(animating());
    at(start + 2300ms);
    EXPECT_FALSE(animating());

    // flash5 has no guard: a second call mid-blink overlaps the first.
    const Ms again = client.clock().now();
    filters.flash5(&target);
    at(again + 300ms);
    filters.flash5(&target);
    at(again + 2200ms);
    EXPECT_TRUE(animating());
    at(again + 2500ms);
    EXPECT_FALSE(animating());
}

TEST_F(FiltersTest, AMissingOrVanishingTargetIsLeftAlone)
{
    filters.flash(nullptr);
    filters.colorize(nullptr);
    filters.flashAlpha(nullptr);
    filters.flash5(nullptr);
    auto gone = std::make_unique<QQuickItem>();
    filters.flashSlow(gone.get());
    filters.flash5(gone.get());
    at(700ms);
    // Under the sanitizers a tween that outlives its target shows here.
    gone.reset();
    at(3000ms);
    filters.flash(&target);
    at(3450ms);
    EXPECT_GT(tint("exposure"), 1);
}

// The control carries its layer only while its look differs, and gets back the layer
// it had.
TEST_F(FiltersTest, TheEffectIsLentOnlyWhileTheLookDiffers)
{
    auto plain = make("Item { width: 40; height: 20 }");
    auto layered = make("Item { width: 40; height: 20; layer.enabled: true }");
    ASSERT_TRUE(plain && layered);
    const auto layerOf = [](QQuickItem* item) { return item->property("layer").value<QObject*>(); };
    filters.flash(plain.get());
    filters.flash(layered.get());
    EXPECT_FALSE(layerOf(plain.get())->property("enabled").toBool()) << "no layer while waiting";
    at(450ms);
    EXPECT_TRUE(layerOf(plain.get())->property("enabled").toBool());
    EXPECT_TRUE(layerOf(plain.get())->property("effect").value<QQmlComponent*>());
    at(700ms);
    EXPECT_FALSE(layerOf(plain.get())->property("enabled").toBool());
    EXPECT_FALSE(layerOf(plain.get())->property("effect").value<QQmlComponent*>());
    EXPECT_TRUE(layerOf(layered.get())->property("enabled").toBool());
}

} // namespace
