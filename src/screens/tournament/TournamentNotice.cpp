#include "screens/tournament/TournamentNotice.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "services/tops/STops.h"
#include "services/tournament/STournament.h"

#include <algorithm>

TournamentNotice::TournamentNotice(QObject* parent)
    : PopUp(parent)
{
    connect(&SLocals::getInstance(), &SLocals::change, this, &TournamentNotice::textsChanged);
    connect(&STops::getInstance(), &STops::topItemTournamentChanged, this, &TournamentNotice::leadersChanged);
}

UserInfoKobb* TournamentNotice::leader(int place)
{
    const std::shared_ptr<TopItem>& row = STops::getInstance().topItemTournament(place);
    return row ? row->userInfoObject() : nullptr;
}

void TournamentNotice::onClickAvatar(int place)
{
    action("TournamentNotice.onClickAvatar", [this, place] {
        play("click");
        close();
        showLeader(place);
    });
}

void TournamentNotice::showLeader(int place)
{
    if (const std::shared_ptr<TopItem>& row = STops::getInstance().topItemTournament(place);
        row && row->userInfo())
        SGlobal::getInstance().showUserInfo(row->userInfo());
}

void TournamentNotice::reopenTournament()
{
    const PopUpClass& tournamentPopUp = CC::getInstance().GroupTournament;
    if (SPopUps::getInstance().hasClass(tournamentPopUp))
        return;
    if (STournament::getInstance().id() == 0 || SGlobal::getInstance().state() != SGlobal::LOBBY)
        return;
    SLobby::getInstance().showTournament();
}

void TournamentNotice::onClickClose()
{
    action("TournamentNotice.onClickClose", [this] {
        play("clickCancel");
        close();
    });
}

void TournamentNotice::close()
{
    if (std::exchange(closed_, true))
        return;
    SPopUps::getInstance().remove(this);
}

QString TournamentNotice::fill(const QString& text, const Values& values)
{
    struct Span {
        qsizetype at;
        qsizetype length;
        const QString* value;
    };
    std::vector<Span> taken;
    for (const auto& [placeholder, value] : values) {
        // The first occurrence that no earlier placeholder took: "_num" is not found
        // inside an "_numParticipants" replaced before it.
        qsizetype from = 0;
        while (true) {
            const qsizetype at = text.indexOf(placeholder, from);
            if (at < 0)
                break;
            const qsizetype length = placeholder.size();
            const bool overlaps = std::any_of(taken.begin(), taken.end(),
                [&](const Span& s) { return at < s.at + s.length && s.at < at + length; });
            if (!overlaps) {
                taken.push_back({at, length, &value});
                break;
            }
            from = at + 1;
        }
    }
    std::sort(taken.begin(), taken.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
    QString out;
    qsizetype from = 0;
    for (const Span& span : taken) {
        out += text.mid(from, span.at - from);
        out += *span.value;
        from = span.at + span.length;
    }
    out += text.mid(from);
    return out;
}

QString TournamentNotice::filled(const char* key, const Values& values)
{
    return fill(SLocals::getInstance().text(key), values);
}

void TournamentNotice::play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }

void TournamentNotice::wallPost(const QString& message, const QString& picture)
{
    AppHost& app = Hub::running().app();
    const QString description
        = filled("wallPostDescription", {{QStringLiteral("_gameName"), app.gameName()}});
    app.wallPost(message, picture, SLocals::getInstance().text("socialPostConfirm"), app.appURL(),
        app.gameName(), description);
}

QString TournamentNotice::localName(const QString& name)
{
    return SLocals::getInstance().getFromJSON(name).value_or(QString());
}
