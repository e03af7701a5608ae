/*
 * Loads the lobby and settings views against a started client and checks that the controls on
 * screen and the objects behind them agree. Each test makes a view, looks its controls up by name,
 * then changes the state behind them or fires a control's signal and reads the other side. The
 * lobby, its menu and the sound settings are reached through shared instances, so a change made
 * there shows in a view that is already loaded.
 */
#include "screens/lobby/LobbyFixture.h"

#include "core/records/SLobby.h"
#include "core/sounds/SSounds.h"
#include "screens/settings/GSettings.h"
#include "support/QmlViews.h"

namespace {

using namespace std::chrono_literals;

class LobbyViews : public ViewsOf<LobbyTest> { };

TEST_F(LobbyViews, TheLobbyNamesItsControlsAndHandsTheBlinkingOnesToItsRules)
{
    auto view = make(QStringLiteral("GroupLobby"));
    ASSERT_TRUE(view);
    for (const char* name : {"labelChips", "labelShop", "buttonVIP", "rewardsBtn", "buttonSettings",
             "playersOnline", "buttonPlaySingle", "buttonLottery", "buttonPlay", "buttonTournament",
             "buttonQuests", "buttonTops", "btnInviteFriend", "buttonFacebook"})
        EXPECT_TRUE(child(view.get(), name)) << name;
    // SetUp gave the lobby its own plain items, so equality here proves that loading the view
    // replaced them with the real controls.
    EXPECT_EQ(lobby().labelShop(), child(view.get(), "labelShop"));
    EXPECT_EQ(lobby().labelChips(), child(view.get(), "labelChips"));
    EXPECT_EQ(menu().buttonPlay(), child(view.get(), "buttonPlay"));

    EXPECT_TRUE(child(view.get(), "buttonUserInfo")->isVisible());
    EXPECT_FALSE(child(view.get(), "gUserInfoFB")->isVisible());
    SLobby::getInstance().userInfo().setSocId(QStringLiteral("10001"));
    EXPECT_FALSE(child(view.get(), "buttonUserInfo")->isVisible());
    EXPECT_TRUE(child(view.get(), "gUserInfoFB")->isVisible()) << "the social look";
    EXPECT_FALSE(child(view.get(), "buttonFacebook")->isVisible()) << "no social login once logged in so";
}

TEST_F(LobbyViews, ThePromotionShowsWhileTheServerOffersIt)
{
    auto view = make(QStringLiteral("GroupLobby"));
    ASSERT_TRUE(view);
    QQuickItem* promotion = child(view.get(), "buttonCrossPromo");
    ASSERT_TRUE(promotion);
    EXPECT_EQ(promotion->width(), 0) << "nothing offered yet";
    client.message("updateSettings",
        {QJsonObject{{"name", "crosspromo_image"}, {"value", "lobbym.buttons.KobbBtnSkin"}},
            QJsonObject{{"name", "crosspromo_android_url"}, {"value", "https://127.0.0.1/kobb"}}});
    // The image and the address arrive in one message; the width is the sign that the promotion is
    // shown.
    EXPECT_GT(promotion->width(), 0);
    // Only the address is blanked. The image setting stays, so an empty address alone is enough to
    // collapse the button.
    client.message("updateSettings", {QJsonObject{{"name", "crosspromo_android_url"}, {"value", ""}}});
    EXPECT_EQ(promotion->width(), 0) << "withdrawn";
}

TEST_F(LobbyViews, TheSettingsTogglesReachTheirPanel)
{
    GSettings panel;
    auto view = make(QStringLiteral("GSettings"), {{"popUp", QVariant::fromValue<QObject*>(&panel)}});
    ASSERT_TRUE(view);
    QQuickItem* music = child(view.get(), "music");
    ASSERT_TRUE(music);
    QQuickItem* off = music->findChild<QQuickItem*>(QStringLiteral("toggleOff"));
    QQuickItem* on = music->findChild<QQuickItem*>(QStringLiteral("toggleOn"));
    EXPECT_TRUE(on->property("checked").toBool());
    // Emits the button's signal directly, so the handler runs without a pointer event.
    QMetaObject::invokeMethod(off, "clicked");
    EXPECT_TRUE(SSounds::getInstance().disabledMusic());
    EXPECT_TRUE(off->property("checked").toBool());
    EXPECT_FALSE(on->property("checked").toBool());
    QMetaObject::invokeMethod(off, "clicked");
    EXPECT_TRUE(off->property("checked").toBool()) << "a second tap leaves the switch as it is";
}

} // namespace
