/*
 * Reads the label, the jackpot digits and the countdown cells straight from the lobby card's skin,
 * without a view, while the fixture's service and clock take a tournament from before its begin to
 * its end. The last test changes a text in the shared table and expects the skin to follow.
 */
#include "screens/tournament/TournamentBtnSkin.h"
#include "core/texts/SLocals.h"
#include "services/tournament/TournamentFixture.h"

namespace {

QString text(const char* key) { return SLocals::getInstance().text(key); }

/// The lobby card's skin over the tournament service.
class TournamentCardSkin : public TournamentTest {
protected:
    TournamentBtnSkin skin;
};

TEST_F(TournamentCardSkin, BeforeAnyTournamentItKeepsItsLayoutsTextAndShowsDots)
{
    EXPECT_EQ(skin.labelText(), "");
    EXPECT_TRUE(skin.countdown()->cells().isEmpty());
    EXPECT_EQ(skin.digits(), (QStringList{".", ".", "."}));
}

TEST_F(TournamentCardSkin, CountsDownToTheBeginThenShowsTheJackpotAndTheEnd)
{
    QJsonObject t = running(4, prizes({{1234567, 0}}));
    // 7,200,000 + 90,600 ms is 2 h 1 min 30.6 s. One second later 29.6 s remain beside the hours
    // and the minute, and the cells drop the fraction.
    t["beginTime"] = dateIn(2 * 3'600'000 + 90'600);
    t["endTime"] = dateIn(10 * 3'600'000);
    announce(t);
    EXPECT_EQ(skin.labelText(), text("buttonTournamentTimeToStart"));
    EXPECT_EQ(skin.digits().join(""), "1,234,567");
    // The id changes before the status does: the cells fill at the first tick.
    client.advance(1s);
    EXPECT_EQ(skin.countdown()->cells(), (QStringList{"2", "hours", "1", "minute", "29", "seconds"}));
    // With the first second this makes 7,290,000 of 7,290,600 ms: the cells read zero while the
    // begin is still ahead. The next 601 ms pass it by one.
    client.advance(std::chrono::milliseconds(2 * 3'600'000 + 89'000));
    EXPECT_EQ(skin.countdown()->textTimeSeconds(), "0");
    EXPECT_EQ(skin.labelText(), text("buttonTournamentTimeToStart")) << "the date is 0.6 s away still";
    client.advance(601ms);
    EXPECT_EQ(skin.labelText(), text("buttonTournamentJackpot"));
    EXPECT_EQ(skin.countdown()->cells(), (QStringList{"0", "hours", "0", "minutes", "0", "seconds"}));

    client.message(QStringLiteral("notification"), {QStringLiteral("tournament finished")});
    EXPECT_EQ(skin.labelText(), text("windowTournamentTextFinished"));
}

TEST_F(TournamentCardSkin, AnotherLanguageChangesTheStatusTextAtOnce)
{
    announce(running(4));
    SLocals& texts = SLocals::getInstance();
    // The entry goes straight into the table, so change() is emitted by hand to announce it.
    texts.texts()->insert(QStringLiteral("buttonTournamentJackpot"), QStringLiteral("Джекпот"));
    emit texts.change();
    EXPECT_EQ(skin.labelText(), "Джекпот");
}

} // namespace
