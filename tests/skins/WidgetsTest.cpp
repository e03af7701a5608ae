/*
 * Checks two widgets made in QML: a stepper that moves through a list with plus and minus buttons,
 * and a button group that switches music and effects off and on. Clicks are sent by invoking the
 * button's clicked signal, so no pointer position matters. The stepper tests follow its label's
 * blur on the manual clock, while the sound tests compare the clips recorded by the fake audio
 * with the state of SSounds.
 */
#include "SkinsFixture.h"

#include "core/sounds/SSounds.h"
#include "skins/widgets/PlusMinus.h"

#include <QFile>
#include <QQmlComponent>

namespace {

class Stepper : public SkinsTest {
protected:
    std::unique_ptr<QQuickItem> stepper;
    // Belongs to the stepper's object tree, so it is looked up again whenever makeStepper replaces
    // the stepper.
    PlusMinus* rule = nullptr;

    void makeStepper(const QString& properties)
    {
        stepper = make("GroupPlusMinus { " + properties + " }");
        ASSERT_TRUE(stepper);
        rule = stepper->findChild<PlusMinus*>();
        ASSERT_TRUE(rule);
    }
    int index() const { return stepper->property("selectedIndex").toInt(); }
    void click(const char* button)
    {
        auto* item = stepper->property(button).value<QQuickItem*>();
        ASSERT_TRUE(item);
        ASSERT_TRUE(QMetaObject::invokeMethod(item, "clicked"));
    }
    // The label's layer is enabled only while the label is blurred, which makes it the visible
    // sign of a blur.
    QObject* labelLayer() const
    {
        return stepper->property("textDisplay").value<QQuickItem*>()->property("layer").value<QObject*>();
    }
    /// True when the label blurs: at once, and carrying its blur until 0.5 s later.
    bool blurs()
    {
        // Read before the clock moves, so a blur must already have begun. A false result here
        // leaves the clock alone, while the path below uses up the whole rise and fall.
        if (!labelLayer()->property("enabled").toBool())
            return false;
        client.advance(PlusMinus::blurRise + PlusMinus::blurFall);
        return !labelLayer()->property("enabled").toBool() && rule->blur() == 0;
    }
};

TEST_F(Stepper, BlursOnceWhenMadeAndIsSharpHalfASecondLater)
{
    makeStepper("dataProvider: [100, 500, 1000]");
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(stepper->property("textDisplay").value<QQuickItem*>()->property("text").toString(), "100");
    EXPECT_TRUE(labelLayer()->property("enabled").toBool());
    client.advance(PlusMinus::blurRise);
    EXPECT_DOUBLE_EQ(rule->blur(), 20);
    // Stops 1 ms short of the end, to show that the layer stays on for the whole fall.
    client.advance(PlusMinus::blurFall - 1ms);
    EXPECT_TRUE(labelLayer()->property("enabled").toBool());
    client.advance(1ms);
    EXPECT_FALSE(labelLayer()->property("enabled").toBool());
    EXPECT_EQ(rule->blur(), 0);
}

TEST_F(Stepper, TheBlurFindsItsShaderWhereverTheStepperIsDeclared)
{
    // The stepper lends its label a blur declared in another folder of the module: the
    // shader must still be the one shipped beside the blur.
    makeStepper("dataProvider: [100, 500]");
    auto* effect = labelLayer()->property("effect").value<QQmlComponent*>();
    ASSERT_TRUE(effect);
    // Created in the component's own context, so names used in its declaration resolve there.
    std::unique_ptr<QObject> blur(effect->create(effect->creationContext()));
    ASSERT_TRUE(blur) << effect->errorString().toStdString();
    const QUrl shader = blur->property("fragmentShader").toUrl();
    // A resource address qrc:/a/b has the path /a/b, and QFile opens it as :/a/b.
    EXPECT_TRUE(QFile::exists(":" + shader.path())) << shader.toString().toStdString();
}

TEST_F(Stepper, TheButtonsStopAtTheEndsOfTheList)
{
    const struct {
        const char* list;
        const char* button;
        int clicks;
        int index;
        bool lastClickBlurs;
    } cases[] = {
        {"[]", "buttonPlus", 1, 0, false},
        {"[]", "buttonMinus", 1, 0, false},
        {"[1, 2, 3]", "buttonMinus", 1, 0, false},
        {"[1, 2, 3]", "buttonPlus", 2, 2, true},
        {"[1, 2, 3]", "buttonPlus", 3, 2, false},
        {"Array.from({length: 21}, (v, i) => i * 100)", "buttonPlus", 20, 20, true},
        {"Array.from({length: 21}, (v, i) => i * 100)", "buttonPlus", 21, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.button + " x" + std::to_string(c.clicks));
        makeStepper(QStringLiteral("dataProvider: %1").arg(c.list));
        // Lets the blur of the newly made stepper run out.
        client.advance(1s);
        // Runs all clicks but the last; the second that follows lets their blurs end, so blurs()
        // judges the last click alone. With [1, 2, 3] and three clicks on plus, the index goes
        // from 0 to 1 to 2, and the third click leaves it at 2 without a blur.
        for (int i = 0; i + 1 < c.clicks; ++i)
            click(c.button);
        client.advance(1s);
        click(c.button);
        EXPECT_EQ(index(), c.index);
        EXPECT_EQ(blurs(), c.lastClickBlurs);
    }
    makeStepper("dataProvider: [1, 2, 3]; selectedIndex: 2");
    client.advance(1s);
    click("buttonMinus");
    EXPECT_EQ(index(), 1);
}

TEST_F(Stepper, TheHostSetsAnyIndexAndReplacesTheListWithoutABlur)
{
    makeStepper("dataProvider: [1, 2, 3]");
    client.advance(1s);
    int announced = 0;
    QObject::connect(rule, &PlusMinus::selectedIndexChanged, [&announced] { ++announced; });
    // The list has three entries, yet 5 is accepted: only the buttons keep to the ends.
    stepper->setProperty("selectedIndex", 5);
    EXPECT_EQ(index(), 5) << "unchecked";
    EXPECT_TRUE(blurs());
    stepper->setProperty("selectedIndex", 5);
    EXPECT_FALSE(blurs());
    EXPECT_EQ(announced, 1);

    // Six entries give index 5 a value, so the label shows 60; as the index itself is unchanged,
    // nothing blurs.
    stepper->setProperty("dataProvider", QVariantList{10, 20, 30, 40, 50, 60});
    EXPECT_EQ(index(), 5);
    EXPECT_FALSE(blurs());
    EXPECT_EQ(stepper->property("textDisplay").value<QQuickItem*>()->property("text").toString(), "60");
}

TEST_F(Stepper, BlursInProportionToItsVerticalScale)
{
    // The peak is 20 times the scale: 1.5 gives 30.
    for (const auto& [scale, height] : {std::pair{1.0, 20.0}, {1.5, 30.0}}) {
        makeStepper(QStringLiteral("dataProvider: [1]; scale: %1").arg(scale));
        client.advance(PlusMinus::blurRise);
        EXPECT_DOUBLE_EQ(rule->blur(), height) << scale;
    }
}

TEST_F(Stepper, TheBackgroundFollowsBgVisible)
{
    makeStepper("dataProvider: [1]; bgVisible: false");
    EXPECT_FALSE(stepper->property("bg").value<QQuickItem*>()->isVisible());
    stepper->setProperty("bgVisible", true);
    EXPECT_TRUE(stepper->property("bg").value<QQuickItem*>()->isVisible());
}

class SoundsButton : public SkinsTest {
protected:
    // The call to make() needs the engine, which the base class has already built when this member
    // is initialised.
    std::unique_ptr<QQuickItem> toggle = make("GSoundsButton {}");
    SSounds& sounds = SSounds::getInstance();

    QString showing() const
    {
        QStringList shown;
        for (const char* name : {"buttonMusic", "buttonSound", "buttonMuted"}) {
            if (toggle->property(name).value<QQuickItem*>()->isVisible())
                shown.append(name);
        }
        // Joined so that two buttons visible at once give a text no test expects.
        return shown.join(',');
    }
    void click(const char* button)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(toggle->property(button).value<QQuickItem*>(), "clicked"));
    }
    /// The clips asked for until now.
    QStringList clips() { return client.platform().audio_.clips; }
};

TEST_F(SoundsButton, ShowsTheButtonOfTheSwitches)
{
    // Effects off decides alone; the music switch matters only while effects are on.
    const struct {
        bool effectsOff;
        bool musicOff;
        const char* shown;
    } cases[] = {
        {false, false, "buttonMusic"},
        {false, true, "buttonSound"},
        {true, false, "buttonMuted"},
        {true, true, "buttonMuted"},
    };
    for (const auto& c : cases) {
        sounds.setDisabled(c.effectsOff);
        sounds.setDisabledMusic(c.musicOff);
        EXPECT_EQ(showing(), c.shown) << c.effectsOff << c.musicOff;
    }
}

TEST_F(SoundsButton, EachClickSoundsBeforeItSwitches)
{
    QStringList clipsAtSwitch;
    // Copies the clips at the moment of the switch, so a click played after it would be absent
    // from the copy.
    QObject::connect(&sounds, &SSounds::disabledMusicChanged, [&] { clipsAtSwitch = clips(); });
    QObject::connect(&sounds, &SSounds::disabledChanged, [&] { clipsAtSwitch = clips(); });

    click("buttonMusic");
    EXPECT_TRUE(sounds.disabledMusic());
    EXPECT_EQ(clipsAtSwitch, QStringList{"click"});
    EXPECT_EQ(showing(), "buttonSound");

    click("buttonSound");
    EXPECT_TRUE(sounds.disabled());
    EXPECT_EQ(clipsAtSwitch, (QStringList{"click", "click"}));
    EXPECT_EQ(showing(), "buttonMuted");

    // The muted button's click is not heard, and music stays off.
    click("buttonMuted");
    EXPECT_FALSE(sounds.disabled());
    EXPECT_TRUE(sounds.disabledMusic());
    EXPECT_EQ(clips(), (QStringList{"click", "click"}));
    // Music was already off before muting, so unmuting returns to the button for effects without
    // music.
    EXPECT_EQ(showing(), "buttonSound");
}

TEST_F(SoundsButton, TheOneShotMuteSilencesTheClick)
{
    sounds.setDisableOnce(true);
    // Only the sound is suppressed; the click still turns music off.
    click("buttonMusic");
    EXPECT_TRUE(clips().isEmpty());
    EXPECT_TRUE(sounds.disabledMusic());
}

} // namespace
