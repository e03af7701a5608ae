/*
 * Loads the tournament pop-up and the lobby card from their QML resources and checks, by object
 * name, which items are visible while server messages and the test clock move a tournament on.
 * Each test builds one view with make() and asks shows() again after every event, so the bindings
 * of a living view are tested. TearDown() takes the view apart before it reads the collected
 * warnings.
 */
#include "screens/tournament/GroupTournament.h"
#include "services/tournament/TournamentFixture.h"
#include "skins/Look.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

/// The pop-up's view and the lobby card over the real service, in an engine of their
/// own; every warning they give fails the test.
class TournamentViews : public TournamentTest {
protected:
    QQmlEngine engine;
    std::unique_ptr<QmlWarnings> warnings;
    // Declared after the engine, so it is destroyed first even if TearDown() has not reset it.
    std::unique_ptr<QQuickItem> view;

    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
        warnings = std::make_unique<QmlWarnings>(engine);
    }

    void TearDown() override
    {
        // The view goes first and pending deferred deletes are delivered by hand, so that a
        // warning given during destruction is still collected when the list is read.
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(warnings->empty()) << warnings->text();
        warnings.reset();
    }

    QQuickItem* make(const QString& file, const QVariantMap& properties = {})
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/") + file));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        EXPECT_TRUE(view) << component.errorString().toStdString();
        return view.get();
    }

    // Searches the visual tree depth first and returns the first match, or null. The starting
    // item's own name is not compared.
    static QQuickItem* find(const QString& name, QQuickItem* item)
    {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = find(name, child))
                return found;
        }
        return nullptr;
    }
    // A missing item and a hidden one both give false, and so does an item under a hidden parent.
    bool shows(const QString& name) { return find(name, view.get()) && find(name, view.get())->isVisible(); }
};

TEST_F(TournamentViews, ThePopUpOffersJoinThenPlayThenEnd)
{
    announce(running(3, prizes({{900, 1}, {500, 1}})));
    GroupTournament popUp;
    popUp.shown();
    make(
        QStringLiteral("tournament/GroupTournament.qml"), {{"popUp", QVariant::fromValue<QObject*>(&popUp)}});
    EXPECT_TRUE(shows("buttonJoin"));
    EXPECT_FALSE(shows("buttonPlay"));
    // Two prizes, three empty places that take no room.
    EXPECT_TRUE(shows("0"));
    EXPECT_TRUE(shows("1"));
    EXPECT_FALSE(shows("2"));

    account(3, 900, 1);
    EXPECT_FALSE(shows("buttonJoin"));
    EXPECT_TRUE(shows("buttonPlay"));

    client.message(QStringLiteral("notification"), {QStringLiteral("tournament finished")});
    EXPECT_TRUE(shows("buttonEnd"));
    EXPECT_FALSE(shows("buttonPlay"));
}

TEST_F(TournamentViews, TheCardShowsTheCountdownThenTheJackpotThenTheEnd)
{
    make(QStringLiteral("lobby/TournamentCard.qml"));
    EXPECT_TRUE(shows("listJackpot"));
    QJsonObject t = running(3, prizes({{1000, 0}}));
    // The begin lies 90,000 ms ahead, so the 91 s step below passes it by one second.
    t["beginTime"] = dateIn(90'000);
    announce(t);
    EXPECT_TRUE(shows("groupTimer"));
    EXPECT_FALSE(shows("listJackpot"));
    client.advance(91s);
    EXPECT_TRUE(shows("listJackpot"));
    client.message(QStringLiteral("notification"), {QStringLiteral("tournament finished")});
    EXPECT_TRUE(shows("labelFinished"));
    EXPECT_FALSE(shows("listJackpot"));
}

} // namespace
