#pragma once

#include "core/global/SGlobal.h"
#include "core/popups/GroupPopUpSmall.h"
#include "core/popups/SPopUpsSmall.h"
#include "screens/profile/ProfileFixture.h"
#include "services/economy/SQuests.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

/// A toast as the player sees it: picture, label, extra icon and sound.
struct ToastSeen {
    QString picture;
    QString label;
    QString icon;
    QString sound;
    bool operator==(const ToastSeen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ToastSeen& t)
{
    return out << "{" << t.picture.toStdString() << ", " << t.label.toStdString() << ", "
               << t.icon.toStdString() << ", " << t.sound.toStdString() << "}";
}

/// A logged-in client in the lobby, with the root screen on the stage and a social
/// network that notes wall posts; quests are sent by the scripted server.
class QuestsTest : public ProfileTest {
protected:
    QuestsTest()
    {
        SGlobal::getInstance().setState(SGlobal::LOBBY);
        // Wall posts need the social network started.
        soc->init(client.app().parameters());
    }

    SQuests& quests() { return SQuests::getInstance(); }
    QuestList& list() { return quests().acQuests(); }

    static QString picture(int id)
    {
        return QStringLiteral("http://127.0.0.1:8180/q/%1.png?http://127.0.0.1:8180/q/%1-post.png").arg(id);
    }
    /// A quest object with the keys a test names over a plain started quest.
    static QJsonObject quest(int id, QJsonObject keys = {})
    {
        QJsonObject object{{"id", id}, {"iconUri", picture(id)},
            {"description",
                R"({"en_US":"Win _n?I won in _gameName!?Share","ru_RU":"Победа?Я выиграл!?Поделиться"})"},
            {"status", 1}, {"winCount", 10}, {"count", 3}, {"moneyPrize", 500}};
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            if (it.value().isUndefined())
                object.remove(it.key());
            else
                object.insert(it.key(), it.value());
        }
        return object;
    }
    void send(const QString& message, const QJsonArray& params) { client.message(message, params); }
    QList<int> ids()
    {
        QList<int> out;
        for (const auto& q : list())
            out << q->id();
        return out;
    }
    /// Every toast queued so far, in order; each is taken off as it is read.
    std::vector<ToastSeen> toasts()
    {
        std::vector<ToastSeen> seen;
        SPopUpsSmall& layer = SPopUpsSmall::getInstance();
        for (client.advance(SPopUpsSmall::nextToast); layer.selectedItem();
             client.advance(SPopUpsSmall::nextToast)) {
            auto* toast = qobject_cast<GroupPopUpSmall*>(layer.selectedItemObject());
            seen.push_back({toast->imageUri(), toast->label(), toast->group(), toast->sound()});
            toast->close();
        }
        return seen;
    }
    /// The toast on screen, once the queue has shown it.
    GroupPopUpSmall* shownToast()
    {
        client.advance(SPopUpsSmall::nextToast);
        return qobject_cast<GroupPopUpSmall*>(SPopUpsSmall::getInstance().selectedItemObject());
    }
};
