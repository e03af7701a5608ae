/*
 * Loads the gift and daily-bonus pop-ups from their QML files and compares what they draw with
 * what the C++ objects report. Each test fills a pop-up, hands it to its view as an initial
 * property and looks up labels by object name. Expected values come mostly from the pop-up itself,
 * so the tests check the binding between the two sides and not the wording. A QML warning given on
 * the way fails the test when the fixture is destroyed.
 */
#include "core/popups/PopUpsFixture.h"
#include "screens/bonuses/GroupHaveVisitBonus.h"
#include "screens/bonuses/GroupVisitBonus.h"
#include "screens/gifts/GiftNote.h"
#include "screens/gifts/GroupGiftPurchased.h"
#include "screens/gifts/GroupGiftReceived.h"
#include "services/economy/SBonuses.h"
#include "skins/Look.h"
#include "support/QmlWarnings.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

class GiftAndLadderViews : public PopUpsTest {
protected:
    // The members declared below are already built when this body runs. The import path and the
    // look go in before any component is loaded.
    GiftAndLadderViews()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
        warnings = std::make_unique<QmlWarnings>(engine);
    }
    ~GiftAndLadderViews() override
    {
        // Runs pending deferred deletes first, so that warnings given while items are torn down
        // are still counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(warnings->empty()) << warnings->text();
    }
    // Loads the file the pop-up names as its view and passes the pop-up in under the given
    // property, which has to be set at creation for the bindings to find it. A file that does not
    // load is reported as a failure and gives null.
    std::unique_ptr<QQuickItem> view(PopUp& popUp, const char* property = "popUp")
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/") + popUp.view()));
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QString::fromLatin1(property), QVariant::fromValue<QObject*>(&popUp)}})));
    }
    static QString text(QQuickItem* root, const char* name)
    {
        auto* item = root->findChild<QQuickItem*>(QString::fromLatin1(name));
        // The marker keeps a label that does not exist apart from one that is empty.
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

    QQmlEngine engine;
    // Declared after the engine it listens to, so it is destroyed before it.
    std::unique_ptr<QmlWarnings> warnings;
};

TEST_F(GiftAndLadderViews, GiftPopUpsAndNotesShowTheGiftAndThePlayer)
{
    // Both pop-ups are declared outside the loop and so outlive the views that are bound to them.
    GroupGiftReceived received;
    GroupGiftPurchased purchased;
    for (GiftPopUp* popUp : {static_cast<GiftPopUp*>(&received), static_cast<GiftPopUp*>(&purchased)}) {
        popUp->setUserInfo(std::make_shared<UserInfoKobb>(41, QStringLiteral("Marisol")));
        popUp->setProductDescription(QStringLiteral("Rose"));
        // A local file address, which the picture check below expects to be turned into an empty
        // one.
        popUp->setIconURI(QStringLiteral("file:///etc/passwd"));
        auto shown = view(*popUp);
        ASSERT_TRUE(shown);
        EXPECT_GT(popUp->width(), 0);
        EXPECT_EQ(text(shown.get(), "labelTitle"), popUp->title());
        EXPECT_EQ(text(shown.get(), "labelName"), QStringLiteral("Marisol"));
        EXPECT_TRUE(text(shown.get(), "labelText").contains(QStringLiteral("Rose")));
        EXPECT_TRUE(popUp->picture().isEmpty()) << "only a web picture is loaded";
    }
    // Read through the property system, the way QML sees it, and not by calling view().
    EXPECT_TRUE(received.property("view").toString().endsWith("GroupGiftReceived.qml"));

    GroupGiftReceivedSmall note;
    note.fill(std::make_shared<UserInfoKobb>(41, QStringLiteral("Marisol")), QStringLiteral("Rose"), {});
    // The note's view expects its object under another property name than the pop-ups do.
    auto shown = view(note, "note");
    ASSERT_TRUE(shown);
    EXPECT_EQ(text(shown.get(), "labelText"), note.text());
}

TEST_F(GiftAndLadderViews, TheLadderDrawsEachDayInItsCell)
{
    QJsonArray chips;
    QJsonArray lottery;
    for (int day = 1; day <= 7; ++day) {
        // Seven days, with chips from 500 to 3500 and lottery values from 1 to 7.
        chips.append(day * 500);
        lottery.append(day);
    }
    GroupVisitBonus visit;
    GroupHaveVisitBonus have;
    // Both ladders get the same data, and whatever differs between them is asked from the ladder
    // itself.
    for (VisitBonusPopUp* ladder :
        {static_cast<VisitBonusPopUp*>(&visit), static_cast<VisitBonusPopUp*>(&have)}) {
        ladder->setDataProvider(SBonuses::ladder(chips, lottery, "test"));
        ladder->setDay(3);
        ladder->setFriendCount(2);
        ladder->setFriendMoney(400);
        auto shown = view(*ladder);
        ASSERT_TRUE(shown);
        EXPECT_GT(ladder->width(), 0);
        auto* row = shown->findChild<QQuickItem*>(QStringLiteral("listDays"));
        ASSERT_TRUE(row);
        QStringList cells;
        QStringList expected;
        for (QQuickItem* slot : row->childItems()) {
            // The cells sit one level down, in each slot's item property. Children without one
            // cast to null and are passed over.
            if (auto* cell = qvariant_cast<QQuickItem*>(slot->property("item")))
                cells.append(cell->objectName());
        }
        for (int i = 0; i < 7; ++i)
            expected.append(ladder->itemRenderer(i));
        // Comparing whole lists checks the number and the order of the cells as well as their
        // kinds.
        EXPECT_EQ(cells, expected);
        EXPECT_EQ(text(shown.get(), "labelFriends"), ladder->textFriends());
        auto* invite = shown->findChild<QQuickItem*>(QStringLiteral("buttonInviteFriendVisitBonus"));
        ASSERT_TRUE(invite);
        EXPECT_EQ(invite->isVisible(), ladder->invites());
    }
}

} // namespace
