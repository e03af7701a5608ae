/*
 * Puts the running client into a tournament state by dispatching the socket events a server would
 * send and writing a few own-player records directly. Setting a moment stores it and announces it;
 * setting texts fills the language table and announces again if a moment is already chosen, so a
 * sheet may give the two in either order. The state lands in the client's singletons rather than
 * in this object, and dates are read off the running Hub's clock.
 */
#include "TournamentScript.h"

#include "core/link/SSocketHTTP.h"
#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"
#include "screens/tournament/GroupTournament.h"
#include "services/tops/SFriends.h"
#include "services/tournament/STournament.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

constexpr qint32 sampleId = 7;
constexpr qint64 hourMs = 3'600'000;
const QString pictures = QStringLiteral("http://127.0.0.1:8180/domino/assets/pictures/");

void deliver(const QString& name, const QJsonArray& params)
{
    SocketEvent event;
    event.type = name;
    event.params = params;
    SSocketHTTP::getInstance().dispatch(event);
}

// A negative offset gives a past time. Counting from the client's own clock keeps the distance to
// now the same whenever the gallery runs. The text is UTC in whole seconds and carries no zone
// mark.
QString dateIn(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(Hub::running().clock().wallMs() + ms, Qt::UTC)
        .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

} // namespace

TournamentScript::TournamentScript(QObject* parent)
    : QObject(parent)
{ }

TournamentScript::~TournamentScript() = default;

QObject* TournamentScript::popUp()
{
    // Made on the first read and kept, so later reads return the same pop-up.
    if (!popUp_) {
        popUp_ = std::make_shared<GroupTournament>();
        // As the queue would on putting it on screen.
        if (!moment_.isEmpty())
            popUp_->shown();
    }
    return popUp_.get();
}

void TournamentScript::setTexts(const QVariantMap& texts)
{
    texts_ = texts;
    QQmlPropertyMap& table = *SLocals::getInstance().texts();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (SLocals::isKey(it.key()))
            table.insert(it.key(), it.value());
    }
    // Whichever the sheet gives last, the tournament is told with these texts.
    if (!moment_.isEmpty())
        announce();
    emit textsChanged();
}

void TournamentScript::setMoment(const QString& moment)
{
    if (moment == moment_)
        return;
    // Stored first, because announce() reads moment_ instead of taking an argument.
    moment_ = moment;
    announce();
    emit momentChanged();
}

void TournamentScript::announce()
{
    const QString& moment = moment_;
    STournament::getInstance();
    // The leaderboards hand the tournament its rows once they are made.
    SFriends::getInstance();
    const bool begins = moment == QLatin1String("begin");
    const bool over = moment == QLatin1String("end");
    // Only "begin" starts in the future, 1 day, 2 hours and 14 minutes ahead; other names, even
    // unknown ones, start two days back.
    const qint64 beginIn = begins ? 26 * hourMs + 14 * 60'000 : -48 * hourMs;
    const qint64 endIn = over ? -hourMs : 5 * hourMs + 42 * 60'000 + 17'000;
    QJsonArray prizes;
    for (auto [money, weight] : {std::pair{50000, 5}, {25000, 3}, {10000, 2}, {5000, 0}, {2500, 0}})
        prizes.append(QJsonObject{{"money", money}, {"jackpotWeight", weight}, {"note", ""}});
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    own.setName(QStringLiteral("Marisol"));
    if (moment == QLatin1String("joined")) {
        // As the own-record updater files the tournament's account.
        SLobby::getInstance().setMoneyData(
            std::make_shared<MoneyData>(QJsonObject{{"id", sampleId}, {"money", 2350}, {"entry_count", 2}}));
        own.setTournamentPlace(4);
    }
    own.setPhoto(pictures + QStringLiteral("guest_2.png"));
    deliver(QStringLiteral("setTournaments"),
        {QJsonObject{{"id", sampleId},
            {"name", texts_.value(QStringLiteral("name"), QStringLiteral("Terrace Cup")).toString()},
            {"fee", 500}, {"startMoney", 500}, {"rejoinFeeRise", 0.5}, {"beginTime", dateIn(beginIn)},
            {"endTime", dateIn(endIn)}, {"prizes", prizes}, {"isActive", !over}}});
    deliver(QStringLiteral("updateJackpot"), {162500});
    if (moment == QLatin1String("joined")) {
        // Three players ahead of the own fourth place.
        QJsonArray top{sampleId};
        const struct {
            int id;
            const char* name;
            int money;
            bool vip;
            const char* picture;
        } rows[] = {{21, "Nana Rosa", 6120, true, "guest_2.png"}, {22, "Fiona", 4870, false, "guest_2.png"},
            {23, "Bartholomew Oakenshield", 3005, false, "guest_1.png"},
            {7, "Marisol", 2350, false, "guest_2.png"}};
        // Raised before use, so the rows get places 1 to 4 as listed. Nothing here sorts them:
        // keep them by falling money, with the own row fourth and its 2350 equal to the money data
        // above.
        int place = 0;
        for (const auto& r : rows)
            top.append(QJsonObject{{"id", r.id}, {"name", r.name}, {"avatarUrl", pictures + r.picture},
                {"socialId", ""}, {"online", true}, {"vip", r.vip}, {"money", r.money}, {"place", ++place}});
        deliver(QStringLiteral("setTop"), top);
    }
    // Covers a pop-up that was read before there was a moment, which popUp() left unshown. It
    // comes last so that the events have gone out by then.
    if (popUp_)
        popUp_->shown();
}
