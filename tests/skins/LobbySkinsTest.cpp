/*
 * Checks the lobby's text and pulse calculations on plain numbers, then the lobby skins that are
 * made from QML. The skin tests change a property or a record and read the visible art and labels
 * straight afterwards, so they rely on the skins following such changes at once. The VIP and bar
 * button tests work on the shared record from SLobby, which the skins read without being handed
 * it. Tests of taps put the skin into a window and send real mouse clicks.
 */
#include "SkinHarness.h"

#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"
#include "skins/lobby/BarText.h"
#include "skins/lobby/FBPulse.h"
#include "skins/lobby/PromoSkins.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

class LobbySkins : public SkinHarness {
protected:
    /// The text of the label of that name while it shows.
    static QString textOf(QQuickItem* root, const QString& name)
    {
        // A missing label, a hidden one and an empty one all give an empty string, so a check
        // against "" cannot tell them apart.
        QQuickItem* label = find(root, name);
        return label && label->isVisible() ? label->property("text").toString() : QString();
    }
};

// Every label of a skin that shows, in paint order of the tree.
void shownTexts(QQuickItem* item, QStringList& texts)
{
    // A hidden item ends its whole branch, since its children do not show either.
    if (!item->isVisible())
        return;
    // Matches by class name, so types derived from QQuickText count as labels too. The search does
    // not go on below a label.
    if (item->inherits("QQuickText")) {
        texts.append(item->property("text").toString());
        return;
    }
    for (QQuickItem* child : item->childItems())
        shownTexts(child, texts);
}

// Returns each distinct text once, at the place where it first appears. Two separate labels with
// equal wording therefore come out as one entry, so this cannot be used to count labels.
QStringList shownTexts(QQuickItem* root)
{
    QStringList texts;
    shownTexts(root, texts);
    // The outline's copy of each label says the same again.
    texts.removeDuplicates();
    // Labels without text are dropped, which lets a skin with nothing to say compare equal to an
    // empty list.
    texts.removeAll(QString());
    return texts;
}

TEST(BarText, AmountsAreGroupedByThousands)
{
    const struct {
        // A double lets the table reach fractions and NaN: 12.9 is cut to 12, not rounded to 13,
        // and NaN reads as "0".
        double chips;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {128450, "128,450"},
        {1234567, "1,234,567"},
        {-2500, "-2,500"},
        {12.9, "12"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BarText::amount(c.chips), c.shown) << c.chips;
    // The count replaces the _players mark and is grouped like an amount, so 3254 becomes 3,254.
    EXPECT_EQ(BarText::playersOnline("Players online _players", 3254), "Players online 3,254");
    EXPECT_EQ(BarText::playersOnline("Online", 3254), "Online") << "a wording without the number";
}

TEST(BarText, TimeLeftShowsDaysFromOneDayUpAndAClockBelow)
{
    // This test has no fixture, so it makes its own client before SLocals is used below.
    TestClient client;
    constexpr double second = 1000;
    constexpr double day = 24 * 3600 * second;
    EXPECT_EQ(BarText::timeLeft(0, "_num _days"), "0:00:00");
    EXPECT_EQ(BarText::timeLeft(-5 * second, "_num _days"), "0:00:00");
    // 3723 s is 1 h, 2 min and 3 s; the extra 999 ms must not round it up to 1:02:04.
    EXPECT_EQ(BarText::timeLeft(3723 * second + 999, "_num _days"), "1:02:03") << "a part of a second is cut";
    // One millisecond short of a day still reads as a clock.
    EXPECT_EQ(BarText::timeLeft(day - 1, "_num _days"), "23:59:59");
    // From one day up only whole days count, so the 5 s vanish. The word for days comes from
    // SLocals, which keeps the check independent of its wording.
    EXPECT_EQ(BarText::timeLeft(2 * day + 5 * second, "_num _days"),
        "2 " + SLocals::getInstance().suffix("day", 2));
    // The marks are replaced wherever they stand, so a wording may put the number last.
    EXPECT_EQ(BarText::timeLeft(21 * day, "_days: _num"), SLocals::getInstance().suffix("day", 21) + ": 21");
}

// One period lasts 2800 ms: growth to 1.7 by 300, back at 1 by 1300, then rest. The moment 3100 is
// 300 ms into the second period and so at the peak again, while a time before the start gives the
// resting scale.
TEST(FBPulse, GrowsBouncesBackAndRestsEveryPeriod)
{
    const struct {
        double ms;
        double scale;
    } moments[] = {
        {0, 1},
        {300, 1.7},
        {1300, 1},
        {2000, 1},
        {2799, 1},
        {2800, 1},
        {3100, 1.7},
        {-1, 1},
    };
    for (const auto& m : moments)
        EXPECT_NEAR(FBPulse::scaleAt(m.ms), m.scale, 1e-9) << m.ms << " ms";
    // Halfway through the growth a linear run would stand at 1 + 0.7 / 2 = 1.35; easing out has to
    // be ahead of that.
    const double growing = FBPulse::scaleAt(150);
    EXPECT_GT(growing, 1.35) << "the grow eases out";
    EXPECT_LT(growing, 1.7);
    // The bounce may rise again on its way back, but it must stay between rest and peak. The
    // margin of 1e-9 only absorbs rounding.
    for (double t = 300; t <= 1300; t += 25) {
        EXPECT_GE(FBPulse::scaleAt(t), 1 - 1e-9) << t;
        EXPECT_LE(FBPulse::scaleAt(t), 1.7 + 1e-9) << t;
    }
}

TEST_F(LobbySkins, PromotionSkinsAreFoundByTheirFullNamesOnly)
{
    for (const char* name : {"lobbym.buttons.DominoBtnSkin", "lobbym.buttons.TambloBtnSkin",
             "lobbym.buttons.BrellicBtnSkin", "lobbym.buttons.KobbBtnSkin"})
        EXPECT_TRUE(PromoSkins::isClassName(name)) << name;
    // Near misses: no prefix, prefix alone, a lobby skin that is no promotion, wrong case, a
    // trailing space, and text or a second prefix in front. A match by ending or by part of the
    // name would let some of them through.
    for (const char* name : {"", "TambloBtnSkin", "lobbym.buttons.", "lobbym.buttons.PlayBtnSkin",
             "lobbym.buttons.tamblobtnskin", "lobbym.buttons.TambloBtnSkin ", "xlobbym.buttons.TambloBtnSkin",
             "lobbym.buttons.lobbym.buttons.TambloBtnSkin"})
        EXPECT_FALSE(PromoSkins::isClassName(name)) << name;

    // The lookup is reached the way QML reaches it, through a property of a throwaway item.
    auto lookup = make("Item { property var skins: PromoSkins }");
    ASSERT_TRUE(lookup);
    auto* promos = lookup->property("skins").value<PromoSkins*>();
    ASSERT_TRUE(promos);
    // An unknown name gives null, so callers have to check before creating anything.
    EXPECT_EQ(promos->component("lobbym.buttons.Nothing"), nullptr);
    QQmlComponent* kobb = promos->component("lobbym.buttons.KobbBtnSkin");
    ASSERT_TRUE(kobb);
    EXPECT_EQ(promos->component("lobbym.buttons.KobbBtnSkin"), kobb) << "made once";
    // create() hands the new object to the caller, so it is deleted here, while the component
    // itself is not.
    std::unique_ptr<QObject> made(kobb->create());
    ASSERT_TRUE(made) << kobb->errorString().toStdString();
    EXPECT_EQ(shownArt(qobject_cast<QQuickItem*>(made.get())), QStringList{"MCKobbBtn"});
}

// The picture skins draw the same art in every state; disabled fades the whole look to
// half, except the social-network icon, which never fades.
TEST_F(LobbySkins, OnlyDisabledChangesTheLookAndFadesItToHalf)
{
    const struct {
        const char* skin;
        const char* art;
        double disabled;
    } skins[] = {
        {"UserInfoBtnSkin", "MCUserInfoBtn", 0.5},
        {"UserInfoFBBtnSkin", "MCUserInfoFBBtn", 0.5},
        {"PlayersOnlineBtnSkin", "MCPlayersOnlineBtn", 0.5},
        {"ChipsBtnSkin", "MCChipsBtn", 0.5},
        {"ShopBtnSkin", "MCShopBtn", 0.5},
        {"SpecialOffersBtnSkin", "MCFreeChipsBtn", 0.5},
        {"GiftsBtnSkin", "MCGiftsBtn", 0.5},
        {"SettingsBtn", "MCSettingsBtn", 0.5},
        {"CloseBtnSkin", "MCCloseBtn", 0.5},
        {"ShopGiftBtnSkin", "MCShopBuyChipsBtn", 0.5},
        {"ShopButChipsBtnSkin", "MCShopBuyChipsBtn", 0.5},
        {"UserInfoDuelBtnSkin", "MCUserInfoDuelBtn", 0.5},
        {"FBButtonSkin", "MCFB", 1},
        {"PlayBtnSkin", "MCPlayBtn", 0.5},
        {"PlaySingleBtnSkin", "MCPlaySingleBtn", 0.5},
        {"LotteryBtnSkin", "MCLotteryBtn", 0.5},
        {"TrainBtnSkin", "MCTrainingBtn", 0.5},
        {"FacebookBtnSkin", "MCFacebookBtn", 0.5},
        {"QuestsBtnSkin", "MCQuestsBtn", 0.5},
        {"TopsBtnSkin", "MCTopsBtn", 0.5},
        {"DominoBtnSkin", "MCDominoBtn", 0.5},
        {"TambloBtnSkin", "MCTambloBtn", 0.5},
        {"BrellicBtnSkin", "MCBrellicBtn", 0.5},
        {"KobbBtnSkin", "MCKobbBtn", 0.5},
        {"LanguageBtnSkin", "MCLanguageBtn", 0.5},
    };
    for (const auto& s : skins) {
        auto skin = make(QString("%1 { text: 'Label' }").arg(s.skin));
        ASSERT_TRUE(skin) << s.skin;
        // The fade is applied to this inner item, so its opacity is read rather than that of the
        // skin.
        auto* look = skin->property("look").value<QQuickItem*>();
        ASSERT_TRUE(look) << s.skin;
        // Also guards the call to first() below, which needs a list that is not empty.
        ASSERT_FALSE(shownArt(skin.get()).isEmpty()) << s.skin;
        // Only the first piece is named in the table, as a skin may show more. The full list is
        // kept below and compared between states.
        EXPECT_EQ(shownArt(skin.get()).first(), s.art) << s.skin;
        const QStringList upArt = shownArt(skin.get());
        const QStringList upTexts = shownTexts(skin.get());
        for (const char* state : {"over", "down"}) {
            skin->setProperty("forcedState", state);
            EXPECT_EQ(look->opacity(), 1) << s.skin << " " << state;
            EXPECT_EQ(shownArt(skin.get()), upArt) << s.skin << " " << state;
            EXPECT_EQ(shownTexts(skin.get()), upTexts) << s.skin << " " << state;
        }
        skin->setProperty("forcedState", "disabled");
        EXPECT_EQ(look->opacity(), s.disabled) << s.skin << " as the gallery shows it";
        // The forced state is cleared before the button is really disabled; otherwise it alone
        // would produce the fade and the second check would prove nothing.
        skin->setProperty("forcedState", "");
        skin->setEnabled(false);
        EXPECT_EQ(look->opacity(), s.disabled) << s.skin;
        EXPECT_EQ(shownArt(skin.get()), upArt) << s.skin << ": the art does not change";
    }
}

TEST_F(LobbySkins, SocialIconPulsesFromItsStartInEveryStateWithoutMovingTheButton)
{
    auto skin = make("FBButtonSkin {}");
    ASSERT_TRUE(skin);
    auto* pulse = skin->property("pulse").value<QObject*>();
    auto* mc = skin->property("mc").value<QQuickItem*>();
    ASSERT_TRUE(pulse && mc);
    EXPECT_EQ(mc->property("name").toString(), "MCFB");
    EXPECT_TRUE(pulse->property("running").toBool()) << "started with its art";
    // Taken before the phase is moved, to show at the end that scaling the art leaves the button's
    // layout size alone.
    const QSizeF size(skin->implicitWidth(), skin->implicitHeight());

    skin->setEnabled(false);
    skin->setVisible(false);
    EXPECT_TRUE(pulse->property("running").toBool()) << "nothing stops it";
    // Sets the moment directly instead of waiting for the animation: 300 ms is the peak and 1300
    // ms the landing, as in FBPulse::scaleAt.
    skin->setProperty("phase", 300);
    EXPECT_DOUBLE_EQ(mc->scale(), 1.7);
    skin->setProperty("phase", 1300);
    EXPECT_DOUBLE_EQ(mc->scale(), 1);
    EXPECT_EQ(QSizeF(skin->implicitWidth(), skin->implicitHeight()), size);
}

TEST_F(LobbySkins, TransparentButtonTakesTapsOverItsWholeSizeAndShowsNothing)
{
    auto skin = make("TransparentBtnSkin { width: 200; height: 90 }");
    ASSERT_TRUE(skin);
    QQuickWindow window;
    window.resize(300, 200);
    skin->setParentItem(window.contentItem());
    QSignalSpy clicked(skin.get(), SIGNAL(clicked()));
    // The point lies 5 pixels inside the right and bottom edges of the 200 by 90 button, so a
    // smaller tap area at its origin would miss it.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(195, 85));
    EXPECT_EQ(clicked.count(), 1);
    auto* fill = skin->property("background").value<QQuickItem*>();
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->size(), QSizeF(200, 90));
    EXPECT_EQ(fill->property("color").value<QColor>().alpha(), 0);
}

TEST_F(LobbySkins, VIPButtonShowsTheLitArtOnlyWhileVIP)
{
    auto skin = make("VIPBtnSkin {}");
    ASSERT_TRUE(skin);
    // The skin gets no record of its own, so changes made through this reference have to reach it.
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    EXPECT_EQ(shownArt(skin.get()), QStringList{"MCVIPBtnDisabled"});
    EXPECT_EQ(textOf(skin.get(), "vipWording"), "By VIP");
    EXPECT_EQ(textOf(skin.get(), "vipTimeLeft"), "");

    own.setVip(true);
    EXPECT_EQ(shownArt(skin.get()), QStringList{"MCVIPBtn"}) << "never both";
    EXPECT_EQ(textOf(skin.get(), "vipWording"), "You are VIP");
    // 3723000 ms is 1 h, 2 min and 3 s. The value stays set when VIP ends below, yet the time must
    // disappear.
    skin->setProperty("timeVIP", 3723000.0);
    EXPECT_EQ(textOf(skin.get(), "vipTimeLeft"), "1:02:03");

    own.setVip(false);
    EXPECT_EQ(shownArt(skin.get()), QStringList{"MCVIPBtnDisabled"});
    EXPECT_EQ(textOf(skin.get(), "vipTimeLeft"), "");
}

TEST_F(LobbySkins, BarButtonsFollowTheOwnRecordUnlessGivenAnother)
{
    // Filled before the skins are made, to check what they read at first; the changes further down
    // check that they keep following.
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    own.setName("Marisol");
    own.setMoney(128450);
    auto chips = make("ChipsBtnSkin {}");
    auto user = make("UserInfoBtnSkin { text: 'Rating 1,482' }");
    auto online = make("PlayersOnlineBtnSkin { playersOnline: 3254 }");
    ASSERT_TRUE(chips && user && online);
    EXPECT_EQ(shownTexts(chips.get()), QStringList{"128,450"});
    EXPECT_EQ(shownTexts(online.get()), QStringList{"Players online 3,254"});
    // The order counts here: the rating is found before the name.
    EXPECT_EQ(shownTexts(user.get()), (QStringList{"Rating 1,482", "Marisol"}));
    EXPECT_FALSE(shownArt(user.get()).contains("MCVIP"));

    own.setMoney(99);
    own.setVip(true);
    own.setName("Nana Rosa");
    EXPECT_EQ(shownTexts(chips.get()), QStringList{"99"});
    EXPECT_TRUE(shownArt(user.get()).contains("MCVIP"));
    EXPECT_TRUE(shownTexts(user.get()).contains("Nana Rosa"));

    UserInfoKobb other(7, "Desmond");
    other.setMoney(250);
    // From here on the button follows the given record, and the 99 in the own one no longer
    // matters to it.
    chips->setProperty("userInfo", QVariant::fromValue<QObject*>(&other));
    EXPECT_EQ(shownTexts(chips.get()), QStringList{"250"});
}

TEST_F(LobbySkins, TapOnTheInnerButtonOfTheSocialUserButtonIsATapOnTheButton)
{
    auto skin = make("UserInfoFBBtnSkin {}");
    ASSERT_TRUE(skin);
    QQuickItem* inner = find(skin.get(), "innerButton");
    ASSERT_TRUE(inner);
    QQuickWindow window;
    window.resize(400, 200);
    skin->setParentItem(window.contentItem());
    skin->setPosition({40, 40});
    QSignalSpy clicked(skin.get(), SIGNAL(clicked()));

    // Clicks take window coordinates, so the middle of the inner button is mapped only after the
    // skin has been moved to 40, 40.
    const QPoint onInner = inner->mapToScene(QPointF(inner->width() / 2, inner->height() / 2)).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, onInner);
    EXPECT_EQ(clicked.count(), 1);
    // This is 100, 30 from the skin's corner, on the button but off the inner one.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(140, 70));
    EXPECT_EQ(clicked.count(), 2) << "and a tap beside it too";

    skin->setEnabled(false);
    // The click goes to the inner button, which has to stop reacting along with the skin around
    // it.
    QTest::mouseClick(&window, Qt::LeftButton, {}, onInner);
    EXPECT_EQ(clicked.count(), 2) << "a disabled button takes no tap";
}

TEST_F(LobbySkins, LanguageRowShowsTheEntryItWasGivenLast)
{
    // Both entries belong to the test and are declared before the row, so they outlive it.
    Locale english("en_US", "English", "http://files.test/en_US.xml");
    Locale russian("ru_RU", "Русский", "http://files.test/ru_RU.xml");
    auto row = make("ItemRendererLanguage {}");
    ASSERT_TRUE(row);
    // Without an entry the row still shows its badge, just with no text.
    EXPECT_EQ(shownTexts(row.get()), QStringList{});
    EXPECT_EQ(shownArt(row.get()), QStringList{"MCLanguageBadge"});

    row->setProperty("entry", QVariant::fromValue<QObject*>(&english));
    EXPECT_EQ(shownTexts(row.get()), (QStringList{"EN", "English"}));
    // The same row takes a second entry, and no text of the first may remain.
    row->setProperty("entry", QVariant::fromValue<QObject*>(&russian));
    EXPECT_EQ(shownTexts(row.get()), (QStringList{"RU", "Русский"}));
}

} // namespace
