/*
 * Tests the lobby menu: the cross-promotion button set up by updateSettings, the reminder that
 * makes the play button blink, and the buttons that reach the host or the social network. The
 * promotion tests build a fresh client and lobby for each case, since the menu keeps its settings
 * and freezes them after a tap. The reminder tests depend on exact clock arithmetic, because
 * looking for a blink takes time too. The others tap before and after a login and read the calls
 * the host recorded.
 */
#include "screens/lobby/LobbyFixture.h"

#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/registry/CC.h"
#include "screens/shell/ShellFixture.h"
#include "screens/social/GPopUpLoginToFB.h"

#include <optional>

// Stands in for the rooms screen, with no view to load. It has Q_OBJECT in a .cpp file, which is
// why the generated .moc is included at the end.
class MenuRoomsStandIn : public PopUp {
    Q_OBJECT
public:
    QString view() const override { return {}; }
};

namespace {

using namespace std::chrono_literals;

const QString brellic = QStringLiteral("lobbym.buttons.BrellicBtnSkin");
const QString kobb = QStringLiteral("lobbym.buttons.KobbBtnSkin");
const QString page = QStringLiteral("market://details?id=org.tesselo.brellic");

QJsonObject setting(const QString& name, const QString& value) { return {{"name", name}, {"value", value}}; }
QJsonObject image(const QString& value) { return setting(QStringLiteral("crosspromo_image"), value); }
QJsonObject address(const QString& value) { return setting(QStringLiteral("crosspromo_android_url"), value); }

// The entries are applied one by one, and an empty or unknown value ends the walk, so their order
// decides the outcome.
TEST(PromotionSettings, AreAppliedInOrderUntilAnEntryWithdrawsThePromotion)
{
    struct Case {
        const char* what;
        // Unset means no earlier message at all, which is not the same as sending an empty list.
        std::optional<QJsonArray> before;
        QJsonArray message;
        QString image;
        QString address;
    };
    // An offer already in place, so a case can show which part of it survives the second message.
    const QJsonArray kobbOffered{image(kobb), address(QStringLiteral("https://127.0.0.1/kobb"))};
    // In the unknown-skin case the page is taken, NoSuchSkin then clears it and stops, and the
    // last entry is not read; the kobb skin from before remains. An empty page goes further and
    // puts the default skin back, so brellic, set just before it, is lost.
    const Case cases[] = {
        {"a skin, then its page", {}, {image(brellic), address(page)}, brellic, page},
        {"the page, then the skin", {}, {address(page), image(brellic)}, brellic, page},
        {"a skin that names no class withdraws the page, before or after it", kobbOffered,
            {address(page), image(QStringLiteral("lobbym.buttons.NoSuchSkin")), address(page)}, kobb, ""},
        {"a bare class name is no full name", {}, {address(page), image(QStringLiteral("BrellicBtnSkin"))},
            GLobbyMenu::DEFAULT_IMAGE, ""},
        {"an empty skin withdraws too", kobbOffered, {image(""), address(page)}, kobb, ""},
        {"an empty page brings back the default skin and ends the walk", kobbOffered,
            {image(brellic), address(""), image(kobb), address(page)}, GLobbyMenu::DEFAULT_IMAGE, ""},
        {"nothing to read", kobbOffered, {}, kobb, "https://127.0.0.1/kobb"},
        {"only other names and odd entries", kobbOffered,
            {setting("crosspromo_ios_url", "x"), 7, QJsonObject{{"value", "crosspromo_image"}}}, kobb,
            "https://127.0.0.1/kobb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new client per case, so nothing carries over; the two checks of the defaults below
        // confirm it.
        TestClient client;
        GroupLobby::getInstance().initialize();
        const GLobbyMenu& menu = *GroupLobby::getInstance().menu();
        EXPECT_EQ(menu.crosspromo_image(), "lobbym.buttons.TambloBtnSkin");
        EXPECT_EQ(menu.crosspromo_android_url(), "");
        if (c.before)
            client.message("updateSettings", *c.before);
        client.message("updateSettings", c.message);
        EXPECT_EQ(menu.crosspromo_image(), c.image);
        EXPECT_EQ(menu.crosspromo_android_url(), c.address);
    }
}

class Menu : public LobbyTest { };

TEST(Promotion, OpensOnlyWebAndStoreAddressesAndIsThenFrozen)
{
    struct Case {
        QString address;
        bool opened;
    };
    // Only the market and https addresses may reach the device. The tap counts as made in all four
    // cases, even when nothing is opened.
    for (const Case& c : {Case{page, true}, Case{"https://127.0.0.1/brellic", true},
             Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}}) {
        SCOPED_TRACE(c.address.toStdString());
        TestClient client;
        GroupLobby::getInstance().initialize();
        GLobbyMenu& menu = *GroupLobby::getInstance().menu();
        client.message("updateSettings", {image(brellic), address(c.address)});
        menu.onClickButtonCrossPromo();
        EXPECT_TRUE(menu.crosspromoClicked());
        const auto& opened = client.platform().device_.opened;
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        // EXPECT does not stop the test, so the list is tested for being empty before its front is
        // read.
        if (c.opened && !opened.empty()) {
            EXPECT_EQ(opened.front(), QUrl(c.address));
        }

        // Before the tap an empty page would have brought back the default skin, so an unchanged
        // skin shows that the settings are frozen.
        client.message("updateSettings", {address("")});
        EXPECT_EQ(menu.crosspromo_image(), brellic) << "later settings change nothing";
        EXPECT_EQ(menu.crosspromo_android_url(), c.address);
    }
}

class PlayReminder : public LobbyTest {
protected:
    /// Whether the play button blinks in the moment after the call.
    bool blinks()
    {
        client.advance(300ms);
        const bool dimmed = buttonPlay.opacity() < 1;
        client.advance(3s);
        return dimmed;
    }
};

TEST_F(PlayReminder, BlinksWhenShownAndEveryMinuteInTheLobby)
{
    SGlobal& global = SGlobal::getInstance();
    global.setState(SGlobal::LOBBY);
    lobby().shown();
    EXPECT_TRUE(blinks()) << "on showing";
    // Together with the 3300 ms already spent this stops one millisecond short of the period, so
    // the step after it is the one that starts the blink.
    client.advance(GLobbyMenu::buttonPlayFlashPeriod - 3300ms - 1ms);
    EXPECT_DOUBLE_EQ(buttonPlay.opacity(), 1);
    client.advance(1ms);
    EXPECT_TRUE(blinks()) << "a minute later";

    global.setState(SGlobal::GAME);
    // The timer comes due here again, but in the game state it must not make the button blink.
    client.advance(GLobbyMenu::buttonPlayFlashPeriod - 3300ms);
    EXPECT_FALSE(blinks()) << "not during a game";

    buttonPlay.setVisible(false);
    lobby().shown();
    EXPECT_FALSE(blinks()) << "not while hidden";
}

TEST_F(PlayReminder, WaitsWhileTheRoomsAreQueuedButStillStartsItsTimer)
{
    CC::getInstance().GroupRooms = PopUpClass::of<MenuRoomsStandIn>();
    // The returned pointer is kept so that this very pop-up can be removed later.
    auto rooms = SPopUps::getInstance().push(std::make_shared<MenuRoomsStandIn>());
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    lobby().shown();
    EXPECT_FALSE(blinks());
    // The first blink is skipped while the rooms are queued, yet the timer has to run, or the
    // reminder would not come once they are gone.
    EXPECT_TRUE(menu().buttonPlayFlashTimer().running());

    SPopUps::getInstance().remove(rooms.get());
    // With the 3300 ms spent in blinks() this is one full period since the lobby was shown.
    client.advance(GLobbyMenu::buttonPlayFlashPeriod - 3300ms);
    EXPECT_TRUE(blinks());
}

TEST_F(Menu, ButtonsThatNeedTheServerWaitForALogin)
{
    menu().onClickButtonQuests();
    EXPECT_TRUE(host.calls.isEmpty());
    logIn();
    menu().onClickButtonQuests();
    menu().onClickButtonTops();
    menu().onClickButtonFacebook();
    // A single showQuests although the button was tapped twice: the tap before the login is
    // dropped, not kept for later.
    EXPECT_EQ(host.calls, (QStringList{"showQuests set", "showTops", "loginFB"}));
    EXPECT_FALSE(menu().inviteFriendClicked());
    menu().onClickButtonInviteFriend();
    EXPECT_TRUE(menu().inviteFriendClicked());
}

TEST_F(Menu, InvitingBeforeTheNetworkStartedLeavesTheLoginToTheOfferedPrompt)
{
    auto network = std::make_unique<ScriptedSoc>(client.platform());
    // Taken before the move, since the app owns the object afterwards; moving the unique_ptr
    // leaves the object where it is.
    const ScriptedSoc* social = network.get();
    client.app().setSocial(std::move(network));
    menu().onClickButtonInviteFriend();
    // The second tap must not queue a second prompt, as the length of 1 below shows.
    menu().onClickButtonInviteFriend();
    client.advance(1s);
    const SPopUps& popUps = SPopUps::getInstance();
    EXPECT_EQ(popUps.length(), 1);
    EXPECT_NE(qobject_cast<GPopUpLoginToFB*>(popUps.selectedItemObject()), nullptr);
    EXPECT_EQ(social->inits, 0) << "the network waits for the player's answer";
}

} // namespace

#include "GLobbyMenuTest.moc"
