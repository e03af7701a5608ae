/*
 * Builds the QML view of each of the four notices in one engine, with the notice handed over as
 * the popUp property, and checks its width, its title and its first leader's picture. The
 * tournament id and two leader rows are sent beforehand, so the notices have leaders to show.
 * Warnings are gathered over the whole loop and read once at the end.
 */
#include "screens/tournament/GroupBecomeLeader.h"
#include "screens/tournament/GroupNotLeader.h"
#include "screens/tournament/GroupTournamentFinished.h"
#include "screens/tournament/GroupTournamentWin.h"

#include "services/tops/TopsFixture.h"
#include "skins/Look.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

using NoticeViews = TopsTest;

TEST_F(NoticeViews, EachNoticeLaysOutItsTextsAndLeadersWithoutWarnings)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    installLook(engine);
    QmlWarnings warnings(engine);
    STournament::getInstance().setId(12);
    send("setTop", 12, rows(2));

    const std::vector<std::shared_ptr<TournamentNotice>> notices{std::make_shared<GroupTournamentWin>(),
        std::make_shared<GroupTournamentFinished>(), std::make_shared<GroupBecomeLeader>(),
        std::make_shared<GroupNotLeader>()};
    for (const auto& notice : notices) {
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/") + notice->view()));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The view gets the notice as a bare pointer. It is destroyed at the end of each round,
        // while the vector keeps the notice alive until after the loop.
        std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"popUp", QVariant::fromValue<QObject*>(notice.get())}})));
        ASSERT_TRUE(view);
        EXPECT_GT(notice->width(), 0) << notice->view().toStdString();
        auto* title = view->findChild<QQuickItem*>(QStringLiteral("labelTitle"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->property("text").toString(), notice->title());
        // Views without this item skip the check.
        if (auto* leader = view->findChild<QQuickItem*>(QStringLiteral("imageTop1"))) {
            EXPECT_TRUE(leader->isVisible());
        }
    }
    // Deletes left over from the views run first, so their warnings count too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(warnings.empty()) << warnings.text();
}

} // namespace
