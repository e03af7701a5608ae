/*
 * Checks which art the toggle skins show for each mix of pressed, hovered, disabled and selected.
 * States are set either by name through forcedState or by the control's own properties, and the
 * result is read as the list of visible pieces from bottom to top. Where a skin must reuse its
 * pieces, the tests compare item pointers and not names.
 */
#include "SkinHarness.h"

namespace {

using ToggleSkins = SkinHarness;

const char* const states[] = {"up", "over", "down", "disabled"};

TEST_F(ToggleSkins, SelectionAloneChoosesTheArtAndDisabledChangesNothing)
{
    auto toggle = make("ToggleBtnSkin { text: 'On' }");
    ASSERT_TRUE(toggle);
    for (const bool selected : {false, true}) {
        for (const char* state : states) {
            // Gives the plain name or the selected one, such as over and overAndSelected, so the
            // two loops cover eight states.
            const QString name = QString(state) + (selected ? "AndSelected" : "");
            toggle->setProperty("forcedState", name);
            EXPECT_EQ(shownArt(toggle.get()), QStringList{selected ? "MCToggleBtnOn" : "MCToggleBtnOff"})
                << name.toStdString();
            EXPECT_DOUBLE_EQ(toggle->opacity(), 1) << name.toStdString();
        }
    }

    // The host's own conditions, not forced: a click selects, pressing changes nothing.
    toggle->setProperty("forcedState", "");
    toggle->setProperty("checked", true);
    toggle->setProperty("down", true);
    EXPECT_EQ(shownArt(toggle.get()), QStringList{"MCToggleBtnOn"});
    toggle->setEnabled(false);
    EXPECT_EQ(shownArt(toggle.get()), QStringList{"MCToggleBtnOn"});
    EXPECT_DOUBLE_EQ(toggle->opacity(), 1);
}

TEST_F(ToggleSkins, ShopTabsShowTheirFrameBeneathTheirPicture)
{
    const struct {
        const char* skin;
        const char* picture;
    } tabs[] = {
        {"ToggleBtnShopChipsSkin", "MCShopBtnChipsBg"},
        {"ToggleBtnShopVIPSkin", "MCShopBtnVIPBg"},
        {"ToggleBtnShopGiftsSkin", "MCShopBtnGiftsBg"},
    };
    for (const auto& tab : tabs) {
        auto skin = make(QString("%1 { text: 'Tab' }").arg(tab.skin));
        ASSERT_TRUE(skin);
        // The list runs bottom to top, so the frame must come first and the picture lie over it;
        // selection swaps only the frame.
        EXPECT_EQ(shownArt(skin.get()), (QStringList{"MCShopBtnUnselected", tab.picture})) << tab.skin;
        skin->setProperty("checked", true);
        EXPECT_EQ(shownArt(skin.get()), (QStringList{"MCShopBtnSelected", tab.picture})) << tab.skin;
        skin->setEnabled(false);
        EXPECT_EQ(shownArt(skin.get()), (QStringList{"MCShopBtnSelected", tab.picture})) << tab.skin;
        EXPECT_DOUBLE_EQ(skin->opacity(), 1) << tab.skin;
    }
}

TEST_F(ToggleSkins, FlippingATogglePutsBackTheSamePieces)
{
    auto toggle = make("ToggleBtnSkin {}");
    ASSERT_TRUE(toggle);
    QQuickItem* off = shownPieces(toggle.get()).at(0);
    toggle->setProperty("checked", true);
    QQuickItem* on = shownPieces(toggle.get()).at(0);
    // Counted once both looks have been shown, so a piece made at the first flip is already
    // included and later flips must add no item.
    const int made = countItems(toggle.get());
    for (const bool checked : {false, true, false}) {
        toggle->setProperty("checked", checked);
        EXPECT_EQ(shownPieces(toggle.get()).at(0), checked ? on : off);
    }
    EXPECT_EQ(countItems(toggle.get()), made);
}

TEST_F(ToggleSkins, CheckShowsOnlyWhileSelectedAndADisabledBoxFades)
{
    auto box = make("CheckBoxSkin { text: 'Sound' }");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->property("checkable").toBool());
    for (const bool selected : {false, true}) {
        for (const char* state : states) {
            const QString name = QString(state) + (selected ? "AndSelected" : "");
            box->setProperty("forcedState", name);
            const QStringList expected
                = selected ? QStringList{"MCCheckBox", "MCCheckGreen"} : QStringList{"MCCheckBox"};
            EXPECT_EQ(shownArt(box.get()), expected) << name.toStdString();
            // Compares the bare state, so disabled and disabledAndSelected both expect 0.5 and the
            // other six expect 1.
            EXPECT_DOUBLE_EQ(box->opacity(), QString(state) == "disabled" ? 0.5 : 1) << name.toStdString();
        }
    }
    EXPECT_EQ(find(box.get(), "labelDisplay")->property("text").toString(), "Sound");

    // Selected, cleared and selected again: the same check each time.
    box->setProperty("forcedState", "");
    // With forcedState cleared, after the loop left it at disabledAndSelected, the look follows
    // checked again.
    box->setProperty("checked", true);
    // The check is painted over the box, so it is the last piece.
    QQuickItem* check = shownPieces(box.get()).back();
    box->setProperty("checked", false);
    EXPECT_EQ(shownPieces(box.get()).size(), 1u);
    box->setProperty("checked", true);
    EXPECT_EQ(shownPieces(box.get()).back(), check);
}

} // namespace
