/*
 * Checks the settings and language panels without a view, by what they leave behind: sound
 * switches, stored values, calls to the server, clips played and calls to the host. The panels do
 * not show each other; they ask the host to hide one and show the next, and host.calls records the
 * order. Clips are cleared after a panel is made, so that only the action under test is heard.
 */
#include "screens/lobby/LobbyFixture.h"

#include "core/link/SSocketHTTP.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "screens/settings/GLanguages.h"
#include "screens/settings/GSettings.h"

namespace {

using namespace std::chrono_literals;

class Panels : public LobbyTest {
protected:
    SSounds& sounds() { return SSounds::getInstance(); }
    Store& store() { return SGlobal::getInstance().soLocal(); }

    void loadLanguages()
    {
        // The list must be served before a language is chosen, since it holds the address of each
        // language's texts. Choosing en_US then asks for its file, which is answered with an empty
        // set of texts. One arg call fills both %1 places.
        const QString files = QStringLiteral("http://127.0.0.1:8180/locale/");
        SLocals::getInstance().loadLocals(files + "locals.xml");
        const QByteArray list = QStringLiteral(R"(<languages>
    <locale id="en_US" name="English" xml="%1en_US.xml"/>
    <locale id="ru_RU" name="Русский" xml="%1ru_RU.xml"/>
</languages>)")
                                    .arg(files)
                                    .toUtf8();
        ASSERT_EQ(client.http().serve(files + "locals.xml", list), 1);
        SLocals::getInstance().setSelectedId(QStringLiteral("en_US"));
        client.http().serve(files + "en_US.xml", "<r/>");
    }
};

TEST_F(Panels, TogglesWriteTheStoredSwitchesSilently)
{
    GSettings panel;
    audio().clips.clear();
    panel.soundOff();
    panel.musicOff();
    EXPECT_TRUE(sounds().disabled());
    EXPECT_TRUE(sounds().disabledMusic());
    // The two keys are spelled differently, disabledsound with a small s and disabledMusic with a
    // capital M, and must be read exactly so.
    EXPECT_EQ(store().value("disabledsound"), QVariant(true));
    EXPECT_EQ(store().value("disabledMusic"), QVariant(true));
    panel.soundOn();
    panel.musicOn();
    EXPECT_FALSE(sounds().disabled());
    EXPECT_FALSE(sounds().disabledMusic());
    EXPECT_EQ(store().value("disabledsound"), QVariant(false));
    EXPECT_EQ(store().value("disabledMusic"), QVariant(false));
    EXPECT_TRUE(audio().clips.isEmpty()) << "the toggles make no sound";
}

TEST_F(Panels, MusicOffStopsTheLobbyMusicAndOnResumesIt)
{
    // Entering the lobby state asks for the music, and serving the file starts it, which is the
    // first entry in music.
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    client.http().serve(client.app().lobbyMusicURL(), "lobby-music");
    ASSERT_EQ(audio().music.size(), 1u);
    GSettings panel;
    panel.musicOff();
    EXPECT_EQ(audio().musicStops, 1);
    // Music starts again with no second file served, so the count goes to 2; a further musicOn
    // leaves it there.
    panel.musicOn();
    EXPECT_EQ(audio().music.size(), 2u);
    panel.musicOn();
    EXPECT_EQ(audio().music.size(), 2u) << "already on: nothing changes";
}

TEST_F(Panels, CloseAndLanguagesEmptyTheLayerFirst)
{
    GSettings panel;
    audio().clips.clear();
    panel.onClickLanguages();
    EXPECT_EQ(host.calls, (QStringList{"hideSettings", "showLanguages"}));
    EXPECT_EQ(audio().clips, QStringList{"clickCancel"});

    host.calls.clear();
    // A second panel is needed because the first has closed itself. Its sound is off before the
    // close, so the clips still hold only the clickCancel of the first.
    GSettings another;
    another.soundOff();
    another.onClickClose();
    another.close();
    EXPECT_EQ(host.calls, QStringList{"hideSettings"}) << "closed once";
    EXPECT_EQ(audio().clips, QStringList{"clickCancel"}) << "with sound off the close is silent";
}

TEST_F(Panels, ChoosingALanguageSwitchesToItAndBringsTheSettingsBack)
{
    loadLanguages();
    logIn();
    GLanguages panel;
    ASSERT_NE(panel.list(), nullptr);
    EXPECT_EQ(panel.list()->rowCount(), 2);

    // With two languages the valid rows are 0 and 1, so these two calls test just outside each
    // end.
    panel.select(-1);
    panel.select(2);
    EXPECT_TRUE(host.calls.isEmpty()) << "no row, no change";

    audio().clips.clear();
    // Row 1 is ru_RU, the second in the list. The choice is stored, sent to the server and
    // confirmed with a click, and the language panel is hidden before the settings are shown.
    panel.select(1);
    EXPECT_EQ(SLocals::getInstance().selectedId(), "ru_RU");
    EXPECT_EQ(store().value("localeId"), QVariant("ru_RU"));
    EXPECT_EQ(client.last("changeLanguage").params, QJsonArray{"ru_RU"});
    EXPECT_EQ(audio().clips, QStringList{"click"});
    EXPECT_EQ(host.calls, (QStringList{"hideLanguages", "showSettings"}));
}

TEST_F(Panels, BackLeavesTheLanguageAsItWas)
{
    loadLanguages();
    GLanguages panel;
    audio().clips.clear();
    // Back makes the same two host calls as a choice does, but plays clickCancel and leaves en_US
    // selected.
    panel.onClickBack();
    EXPECT_EQ(SLocals::getInstance().selectedId(), "en_US");
    EXPECT_EQ(audio().clips, QStringList{"clickCancel"});
    EXPECT_EQ(host.calls, (QStringList{"hideLanguages", "showSettings"}));
}

} // namespace
