/*
 * Checks that the leaderboard's QML shows the boards its screen object holds. Boards come in as
 * server messages, the tests switch tabs on the screen, and the helpers read back the list counts
 * and the QML file loaded in each row. Rows exist only once a list has been laid out, so the lists
 * are fetched anew after each change.
 */
#include "screens/tops/GroupTops.h"

#include "screens/shell/GroupMain.h"
#include "services/tops/TopsFixture.h"
#include "support/QmlViews.h"

namespace {

/// The leaderboard screen's view over a real screen.
class TopsView : public ViewsOf<TopsTest> {
protected:
    std::shared_ptr<GroupTops> screen = std::make_shared<GroupTops>();

    void SetUp() override
    {
        ViewsOf::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the view
        // without checking it.
        ASSERT_TRUE(openView("tops/GroupTops.qml", screen.get()));
        view->setSize({1280, 720});
    }

    QQuickItem* list(const char* name)
    {
        auto* found = view->findChild<QQuickItem*>(QString::fromLatin1(name));
        // The layout is forced only when a list is looked up, so a pointer kept from before a
        // change may still show the old rows.
        if (found)
            QMetaObject::invokeMethod(found, "forceLayout");
        return found;
    }
    /// The look loaded in each row cell that the list has made, by index.
    std::map<int, QString> looks()
    {
        std::map<int, QString> out;
        // A list's rows are children of its content item, in no promised order. That is why the
        // result is keyed by the index each cell bears as its name.
        auto* rows = list("listTop")->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* cell : rows->childItems()) {
            bool isIndex = false;
            const int index = cell->objectName().toInt(&isIndex);
            // The content item can hold other things than rows; a name that is no number, or a
            // cell without content, is passed over.
            if (!isIndex || cell->parentItem() == nullptr || cell->childItems().isEmpty())
                continue;
            // A loader has no item until its source has loaded. The look is the file name up to
            // the first dot: "ItemRendererTop.qml" gives "ItemRendererTop".
            if (QObject* loader = cell->childItems().front(); loader->property("item").value<QObject*>())
                out[index] = loader->property("source").toUrl().fileName().section(u'.', 0, 0);
        }
        return out;
    }
};

TEST_F(TopsView, EveryRowLooksAsItsBoardSaysAndTheScreenSurvivesBadBoards)
{
    // This row follows three ordinary ones and gets index 3. Index 4 is then the first one without
    // a player and shows an invitation.
    QJsonObject noPlace = row(40, 0);
    noPlace.remove("place");
    QJsonArray players = rows(3);
    players.append(noPlace);
    send("setTop", STops::ELO_TOP_ID, players);
    send("setTop", 0, rows(35, 100));
    EXPECT_EQ(list("listTops")->property("count").toInt(), 3);

    screen->selectTab(1);
    auto shown = looks();
    ASSERT_FALSE(shown.empty());
    // Indexing the map adds an empty text for a row that was not made, so a missing row fails the
    // comparison.
    EXPECT_EQ(shown[0], QStringLiteral("ItemRendererTopELO"));
    EXPECT_EQ(shown[3], QStringLiteral("ItemRendererTopELO")) << "a row without place";
    EXPECT_EQ(shown[4], QStringLiteral("ItemRendererTopInvite"));

    screen->selectTab(2);
    shown = looks();
    EXPECT_EQ(shown[0], QStringLiteral("ItemRendererTop"));
    EXPECT_EQ(list("listTop")->property("count").toInt(), STops::LENGTH) << "more rows than fit";

    // The board on screen leaves the list; its rows stay on screen.
    send("setTop", 0);
    EXPECT_EQ(list("listTops")->property("count").toInt(), 2);
    EXPECT_EQ(list("listTop")->property("count").toInt(), STops::LENGTH);
    screen->selectTab(0);
    EXPECT_EQ(looks()[0], QStringLiteral("ItemRendererTopInvite"));
}

} // namespace
