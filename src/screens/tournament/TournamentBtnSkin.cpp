/*
 * Keeps the lobby card's label, countdown and jackpot digits in step with the tournament service.
 * Signals from the service, its begin timer and the language lead to two refresh steps, while
 * status and digits are read from the service at each call and not stored here.
 */
#include "screens/tournament/TournamentBtnSkin.h"

#include "core/texts/SLocals.h"
#include "services/tournament/STournament.h"

namespace {

STournament& tournament() { return STournament::getInstance(); }

} // namespace

TournamentBtnSkin::TournamentBtnSkin(QObject* parent)
    : QObject(parent)
{
    STournament& t = tournament();
    connect(&t, &STournament::idChanged, this, [this] {
        refreshCountdown();
        refreshStatusText();
    });
    connect(&t.timerBeginTime(), &Timer::tick, this, [this] {
        refreshCountdown();
        refreshStatusText();
    });
    connect(&t, &STournament::statusChanged, this, &TournamentBtnSkin::refreshStatusText);
    connect(&t, &STournament::acJackpotChanged, this, &TournamentBtnSkin::digitsChanged);
    connect(&SLocals::getInstance(), &SLocals::change, this, &TournamentBtnSkin::refreshStatusText);
    // The signals report later changes only, so the first values are taken here.
    refreshCountdown();
    refreshStatusText();
}

QString TournamentBtnSkin::status() const { return tournament().status(); }

QStringList TournamentBtnSkin::digits() const { return tournament().acJackpot(); }

void TournamentBtnSkin::refreshCountdown()
{
    STournament& t = tournament();
    // Outside BEGIN the countdown is left as it last stood.
    if (t.status() != STournament::BEGIN)
        return;
    countdown_.show(STournament::remainingMs(t.timerBeginTime()));
}

void TournamentBtnSkin::refreshStatusText()
{
    const QString& status = tournament().status();
    const char* key = status == STournament::BEGIN ? "buttonTournamentTimeToStart"
        : status == STournament::RUN               ? "buttonTournamentJackpot"
        : status == STournament::END               ? "windowTournamentTextFinished"
                                                   : nullptr;
    // Before the first tournament the card keeps what its layout shows.
    if (key)
        labelText_ = SLocals::getInstance().text(key);
    // Emitted even when the label is kept, because the status property shares this signal and has
    // to be read again.
    emit labelTextChanged();
}
