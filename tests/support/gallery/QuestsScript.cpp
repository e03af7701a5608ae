/*
 * Fills the client's quest service with six sample quests and puts the list screen over them, all
 * on the first read of popUp(). That read writes the texts into the shared map, dispatches a
 * "setQuests" event as if the server had sent it, sorts the list and hands it to a new screen.
 * Later reads return the same screen, so the language has to be chosen before the first one.
 */
#include "QuestsScript.h"

#include "app/Settings.h"
#include "core/link/SSocketHTTP.h"
#include "core/texts/SLocals.h"
#include "screens/quests/GQuests.h"
#include "services/economy/SQuests.h"

#include <QJsonArray>
#include <QJsonObject>

#include <span>

namespace {

QString picture(const char* name)
{
    // The address lies on the default file host, the one host for which OfflineHttp looks up local
    // files.
    return Settings{}.filesURL + QStringLiteral("/domino/assets/") + QLatin1String(name);
}

const std::pair<const char*, const char*> russianTexts[]
    = {{"popUpQuestsTitle", "Задания"}, {"popUpQuestsCollectQuestPrize", "Не забудьте забрать приз!"},
        {"labelQuestProgress", "_count/_win_count, осталось: _time"}, {"labelQuestPrize", "Приз!"},
        {"startQuest", "Начать"}, {"second1", "секунда"}, {"second2", "секунды"}, {"second3", "секунд"},
        {"minute1", "минута"}, {"minute2", "минуты"}, {"minute3", "минут"}, {"hour1", "час"},
        {"hour2", "часа"}, {"hour3", "часов"}, {"day1", "день"}, {"day2", "дня"}, {"day3", "дней"}};

// Each unit has three forms because Russian counts that way: 1 минута, 2 минуты, 5 минут. English
// repeats its plural. The Russian titles and labels have no counterpart here, so in English those
// keys stay as the map already has them.
const std::pair<const char*, const char*> englishTexts[]
    = {{"second1", "second"}, {"second2", "seconds"}, {"second3", "seconds"}, {"minute1", "minute"},
        {"minute2", "minutes"}, {"minute3", "minutes"}, {"hour1", "hour"}, {"hour2", "hours"},
        {"hour3", "hours"}, {"day1", "day"}, {"day2", "days"}, {"day3", "days"}};

// In the order of the quest ids. Each text has three parts divided by question marks, as the
// English ones below have, so a translation must keep both marks.
const char* const russianTitles[] = {"Сыграй 3 партии?Я сыграл!?Поделиться",
    "Выиграй 2 партии?Я выиграл!?Поделиться", "Выиграй партию за 10 минут?Я обыграл время!?Поделиться",
    "Выиграй 10 партий?Десять побед!?Поделиться",
    "Сыграй 50 партий за столами на террасе?Пятьдесят!?Поделиться",
    "Выиграй 3 партии до полудня?Рано!?Поделиться"};

} // namespace

QuestsScript::QuestsScript(QObject* parent)
    : QObject(parent)
{ }

QuestsScript::~QuestsScript() = default;

QObject* QuestsScript::popUp()
{
    if (popUp_)
        return popUp_.get();
    // As the chosen language's file would give them.
    QQmlPropertyMap* texts = SLocals::getInstance().texts();
    for (const auto& [key, text] : russian_
            ? std::span<const std::pair<const char*, const char*>>(russianTexts)
            : std::span<const std::pair<const char*, const char*>>(englishTexts))
        texts->insert(QLatin1String(key), QString::fromUtf8(text));
    // n is the quest's id, counted from 1: title(1, ...) reads russianTitles[0]. A seventh quest
    // needs a seventh Russian title, or the read runs past the array.
    const auto title = [this](int n, const char* english) {
        return QString::fromUtf8(russian_ ? russianTitles[n - 1] : english);
    };
    const QString play = picture("quests/play.svg");
    const QString win = picture("quests/win.svg");
    const QString fast = picture("quests/fast.svg");
    const QString page = picture("quests/rules.html");
    SocketEvent set;
    set.type = QStringLiteral("setQuests");
    // Times are written out in milliseconds: 8 * 60'000 + 25'000 is 8 min 25 s, and 86'400'000 is
    // one day.
    set.params = QJsonArray{
        QJsonObject{{"id", 1}, {"iconUri", play}, {"description", title(1, "Play 3 games?I played!?Share")},
            {"status", 0}, {"winCount", 3}, {"count", 0}, {"moneyPrize", 1500}},
        QJsonObject{{"id", 2}, {"iconUri", win}, {"description", title(2, "Win 2 games?I won!?Share")},
            {"status", 1}, {"winCount", 2}, {"count", 1}, {"moneyPrize", 3000}, {"vipPrize", 86'400'000}},
        QJsonObject{{"id", 3}, {"iconUri", fast},
            {"description", title(3, "Win a game in 10 minutes?I beat the clock!?Share")}, {"status", 1},
            {"winCount", 1}, {"count", 0}, {"moneyPrize", 1000}, {"endTime", 8 * 60'000 + 25'000}},
        QJsonObject{{"id", 4}, {"iconUri", win}, {"description", title(4, "Win 10 games?Ten wins!?Share")},
            {"status", 2}, {"winCount", 10}, {"count", 10}, {"moneyPrize", 20000}, {"info", page}},
        QJsonObject{{"id", 5}, {"iconUri", play},
            {"description", title(5, "Play 50 games at the terrace tables?Fifty!?Share")}, {"status", 3},
            {"winCount", 50}, {"count", 50}, {"moneyPrize", 12500}, {"vipPrize", 3 * 3'600'000},
            {"info", page}},
        QJsonObject{{"id", 6}, {"iconUri", fast},
            {"description", title(6, "Win 3 games before noon?Early!?Share")}, {"status", 4}, {"winCount", 3},
            {"count", 2}, {"moneyPrize", 2500}, {"info", page}, {"endTime", 30'000}},
    };
    // The service hears the message only once it is made.
    QuestList& list = SQuests::getInstance().acQuests();
    SSocketHTTP::getInstance().dispatch(set);
    // The dispatch brings the quests in, so sorting any earlier would miss them.
    list.sort();
    auto screen = std::make_shared<GQuests>();
    screen->setDataProvider(&list);
    screen->setQuestType(QStringLiteral("set"));
    screen->addedToStage();
    // The script shares ownership of the screen, so the raw pointer given to QML holds while the
    // script lives.
    popUp_ = screen;
    return popUp_.get();
}
