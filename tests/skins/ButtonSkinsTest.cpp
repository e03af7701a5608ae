/*
 * Makes button skins from QML snippets, drives them through up, over, down and disabled, and
 * checks the art, opacity, object identity and minimum size that come out. The table tests make a
 * fresh skin for each row, so no state carries over between rows. States are set through enter()
 * or through the same properties directly, and the result is read back with shownArt, shownPieces
 * and find. The pulse test also needs a window and the client's clock, because a pulse depends on
 * coming on screen and on time passing.
 */
#include "SkinHarness.h"

#include "skins/effects/Tint.h"
#include "skins/effects/Tweens.h"

#include <QColor>
#include <QQuickWindow>

namespace {

using ButtonSkins = SkinHarness;

// Puts a skin's host into a state the way its users do: pressing sets down, disabling
// clears enabled; only the pointer's hover, which a test has no pointer for, is forced.
void enter(QQuickItem* skin, const QString& state)
{
    // A state without a branch, "up" included, leaves the skin as it is. Nothing here undoes an
    // earlier state, so pass a freshly made skin.
    if (state == "down")
        skin->setProperty("down", true);
    else if (state == "disabled")
        skin->setEnabled(false);
    else if (state == "over")
        skin->setProperty("forcedState", "over");
}

TEST_F(ButtonSkins, EachStateShowsItsPiece)
{
    const struct {
        const char* skin;
        const char* state;
        // The piece need not be named after the state: pressed, the orange button expects its Up
        // art and the green one its Over art.
        const char* art;
    } cases[] = {
        {"ButtonOrangeSkin", "up", "MCButtonOrangeUp"},
        {"ButtonOrangeSkin", "over", "MCButtonOrangeOver"},
        {"ButtonOrangeSkin", "down", "MCButtonOrangeUp"},
        {"ButtonOrangeSkin", "disabled", "MCButtonOrangeDisabled"},
        {"ButtonOrangeBigSkin", "down", "MCButtonOrangeBigUp"},
        {"ButtonGreenSkin", "down", "MCButtonGreenOver"},
        {"ButtonGreenSkin", "disabled", "MCButtonGreenDisabled"},
        {"ButtonGreenBigSkin", "down", "MCButtonGreenBigUp"},
        {"ButtonJoinTournamentSkin", "down", "MCButtonJoinTournamentUp"},
        {"ButtonJoinTournamentSkin", "over", "MCButtonJoinTournamentOver"},
        {"BtnGreenSkin", "over", "MCGreenBtnOver"},
        {"BtnGreenSkin", "disabled", "MCGreenBtn"},
        {"ButtonClosePopUpSkin", "down", "MCButtonClosePopUpDown"},
        {"ButtonClosePopUpSkin", "disabled", "MCButtonClosePopUpUp"},
        {"ButtonScrollRightSkin", "down", "MCButtonScrollRightUp"},
        {"ButtonScrollRightSkin", "disabled", "MCButtonScrollRightDisabled"},
        {"ButtonScrollLeftSkin", "over", "MCButtonScrollLeftOver"},
        {"LoginFacebookButtonSkin", "down", "MCFacebookIcon"},
    };
    for (const auto& c : cases) {
        auto skin = make(QString("%1 { text: 'Play' }").arg(c.skin));
        ASSERT_TRUE(skin);
        enter(skin.get(), c.state);
        // Comparing with a list of one also fails when a second piece stays visible beside the
        // right one.
        EXPECT_EQ(shownArt(skin.get()), QStringList{c.art}) << c.skin << " " << c.state;
    }
}

TEST_F(ButtonSkins, DisabledLooks)
{
    const struct {
        const char* skin;
        // These are the items' own opacities, not their product. A label at 0.8 inside a skin at
        // 0.5 is painted at 0.4 if nothing between them fades.
        double skinOpacity;
        double labelOpacity;
    } cases[] = {
        {"ButtonOrangeSkin", 1, 0.8},
        {"ButtonGreenBigSkin", 1, 0.8},
        {"BtnGreenSkin", 0.5, 1},
        {"ButtonScrollLeftSkin", 0.5, 1},
        {"LoginFacebookButtonSkin", 0.5, 0.8},
        {"BlueReconnectionSkin", 1, 0.8},
    };
    for (const auto& c : cases) {
        auto skin = make(QString("%1 { text: 'Play' }").arg(c.skin));
        ASSERT_TRUE(skin);
        skin->setEnabled(false);
        EXPECT_DOUBLE_EQ(skin->opacity(), c.skinOpacity) << c.skin;
        // For a skin without an item named "label", the labelOpacity of its row goes unused.
        if (QQuickItem* label = find(skin.get(), "label")) {
            EXPECT_DOUBLE_EQ(label->opacity(), c.labelOpacity) << c.skin;
        }
        skin->setEnabled(true);
        EXPECT_DOUBLE_EQ(skin->opacity(), 1) << c.skin << ": enabled again";
    }

    auto reconnect = make("BlueReconnectionSkin { text: 'Reconnect' }");
    reconnect->setEnabled(false);
    EXPECT_DOUBLE_EQ(find(reconnect.get(), "caption")->opacity(), 0.8) << "both lines dim";

    // This skin is the exception to the 0.8 rows above: both of its lines stay white and opaque
    // while disabled.
    auto join = make("ButtonJoinTournamentSkin { text: 'Join'; labelText: '5,000' }");
    join->setEnabled(false);
    for (const char* line : {"label", "labelText"}) {
        QQuickItem* label = find(join.get(), line);
        EXPECT_EQ(label->property("color").value<QColor>(), QColor(Qt::white)) << line;
        EXPECT_DOUBLE_EQ(label->opacity(), 1) << line;
    }
    EXPECT_EQ(find(join.get(), "labelText")->property("text").toString(), "5,000");
}

TEST_F(ButtonSkins, StatesThatShareAPieceShareOneObjectMadeOnce)
{
    auto green = make("BtnGreenSkin {}");
    ASSERT_TRUE(green);
    // The pointer is kept because names alone could not tell a reused piece from a second instance
    // of the same art.
    QQuickItem* up = shownPieces(green.get()).at(0);
    green->setProperty("down", true);
    EXPECT_EQ(shownPieces(green.get()).at(0), up);
    // Released first, so that the next check sees the disabled state alone.
    green->setProperty("down", false);
    green->setEnabled(false);
    EXPECT_EQ(shownPieces(green.get()).at(0), up);

    // Pressed, a scroll arrow shows an instance of its up art of its own.
    auto arrow = make("ButtonScrollRightSkin {}");
    QQuickItem* idle = shownPieces(arrow.get()).at(0);
    arrow->setProperty("down", true);
    QQuickItem* pressed = shownPieces(arrow.get()).at(0);
    EXPECT_NE(pressed, idle);
    EXPECT_EQ(pressed->property("name"), idle->property("name"));
    arrow->setProperty("down", false);
    EXPECT_EQ(shownPieces(arrow.get()).at(0), idle);

    // Going back and forth between two states makes nothing more.
    auto orange = make("ButtonOrangeSkin {}");
    orange->setProperty("forcedState", "over");
    QQuickItem* over = shownPieces(orange.get()).at(0);
    // Counted only after "over" has shown once, since a first visit may make its piece. The loop
    // below also ends on "over", which lets the last check compare with the same pointer.
    const int made = countItems(orange.get());
    for (const char* state : {"up", "over", "up", "over"})
        orange->setProperty("forcedState", state);
    EXPECT_EQ(countItems(orange.get()), made);
    EXPECT_EQ(shownPieces(orange.get()).at(0), over);
}

TEST_F(ButtonSkins, EmptyButtonsKeepTheirMinimumSize)
{
    const struct {
        const char* skin;
        double minimum;
    } cases[] = {
        {"ButtonOrangeSkin", 16},
        {"ButtonGreenSkin", 16},
        {"BtnGreenSkin", 21},
        {"LoginFacebookButtonSkin", 21},
        {"ToggleBtnSkin", 21},
    };
    for (const auto& c : cases) {
        auto skin = make(QString("%1 { text: '' }").arg(c.skin));
        ASSERT_TRUE(skin);
        // The minimum is a lower bound, so a larger empty button passes too.
        EXPECT_GE(skin->implicitWidth(), c.minimum) << c.skin;
        EXPECT_GE(skin->implicitHeight(), c.minimum) << c.skin;
    }
}

// A pulse starts half a second after the button comes on screen, brightens its up
// background to 1.3 and has ended, three runs later, 5 s after it began.
TEST_F(ButtonSkins, OrangeButtonNamedFlashPulsesEachTimeItComesOnScreen)
{
    // The window is not shown; a parent inside it is what puts a skin on screen here. It is
    // declared first and so destroyed after the skins.
    QQuickWindow window;
    const auto pulsing = [](QQuickItem* skin) { return Tweens::getInstance().animating(find(skin, "mcUp")); };
    const auto exposure = [](QQuickItem* skin) { return Tint::of(find(skin, "mcUp"))->exposure(); };

    const struct {
        const char* qml;
        bool pulses;
    } cases[] = {
        {"ButtonOrangeSkin { objectName: 'flash' }", true},
        {"ButtonOrangeSkin { objectName: 'buttonPlay' }", false},
        {"ButtonOrangeSkin { objectName: 'flash'; enabled: false }", false},
    };
    for (const auto& c : cases) {
        auto skin = make(c.qml);
        ASSERT_TRUE(skin);
        skin->setParentItem(window.contentItem());
        // With the half-second wait this is 0.5 s into the pulse, where the exposure stands at its
        // peak.
        client.advance(1s);
        EXPECT_EQ(pulsing(skin.get()), c.pulses) << c.qml;
        EXPECT_DOUBLE_EQ(exposure(skin.get()), c.pulses ? 1.3 : 1) << c.qml;
        // Now 6 s after coming on screen, past the end of a pulse; for the rows that must not
        // pulse this also rules out a late start.
        client.advance(5s);
        EXPECT_FALSE(pulsing(skin.get())) << c.qml;
    }

    // Back on screen while still pulsing: the running pulse goes on alone.
    auto skin = make("ButtonOrangeSkin { objectName: 'flash' }");
    skin->setParentItem(window.contentItem());
    client.advance(2s);
    skin->setParentItem(nullptr);
    skin->setParentItem(window.contentItem());
    // 2 s and 3 s make 5 s since the first start. A pulse begun anew at the 2 s mark would still
    // be running here.
    client.advance(3s);
    EXPECT_FALSE(pulsing(skin.get())) << "ended 5 s after the first start";
    // Once it has ended, coming on screen again pulses again.
    skin->setParentItem(nullptr);
    skin->setParentItem(window.contentItem());
    client.advance(1s);
    EXPECT_TRUE(pulsing(skin.get()));
}

} // namespace
