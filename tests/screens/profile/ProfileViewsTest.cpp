/*
 * Loads the two profile views over profiles that have already been answered, and checks which cell
 * component each strip position shows and which buttons are visible. Items are found by paths such
 * as "listGifts/0", a list name and a cell index. The screen variant is opened through the root
 * screen, while the pop-up is built by hand and asked to send its own request.
 */
#include "screens/profile/GroupUserInfo.h"
#include "screens/profile/ProfileFixture.h"
#include "support/QmlViews.h"

namespace {

/// Both profile views over real, answered profiles.
class ProfileViews : public ViewsOf<ProfileTest> {
protected:
    QQuickItem* make(const QString& file, PopUp* popUp) { return openView("profile/" + file, popUp); }
    QQuickItem* find(const QString& path) { return ViewsOf::find(path, {"listAchievements", "listGifts"}); }
    /// The cell component that a strip's cell shows.
    QString cellType(const QString& path)
    {
        // The slot holds a loader and the loader holds the cell, so a missing slot or an unloaded
        // cell gives an empty string.
        QQuickItem* slot = find(path);
        if (!slot || slot->childItems().isEmpty())
            return {};
        QQuickItem* loader = slot->childItems().first();
        QQuickItem* cell = loader->childItems().isEmpty() ? nullptr : loader->childItems().first();
        // The class name of a QML component has a generated suffix after an underscore, so only
        // the part before it can be compared.
        return cell ? QString::fromLatin1(cell->metaObject()->className()).section(u'_', 0, 0) : QString();
    }
};

TEST_F(ProfileViews, TheScreenShowsItsCellsAndHidesTheDuelOnTheOwnProfile)
{
    GUserInfo* screen = show(other(), reply(otherUid, many(achievement(3), 2), many(gift(20), 3)));
    make("GUserInfo.qml", screen);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(cellType("listAchievements/0"), "ItemRendererUserInfoAchievement");
    // Two achievements take cells 0 and 1, which makes cell 2 the first padding; with three gifts
    // it is cell 3.
    EXPECT_EQ(cellType("listAchievements/2"), "ItemRendererAchievementEmpty");
    EXPECT_EQ(cellType("listGifts/0"), "ItemRendererUserInfoListGifts");
    EXPECT_EQ(cellType("listGifts/3"), "ItemRendererMakeGift");
    EXPECT_TRUE(find("buttonDuel")->isVisible());
    EXPECT_EQ(find("labelWins")->property("text").toString(), "Win percentage : 50 %");

    GUserInfo* mine = show(own(), reply(ownUid));
    make("GUserInfo.qml", mine);
    EXPECT_FALSE(find("buttonDuel")->isVisible());
}

TEST_F(ProfileViews, ThePopUpLoadsWithItsArrows)
{
    auto about = std::make_shared<GroupUserInfo>();
    about->setUserInfo(other());
    // No queue shows this pop-up, so the request must be sent by hand before it can be answered.
    about->request();
    answer(otherUid, reply(otherUid, {}, many(gift(20), 7)));
    make("GroupUserInfo.qml", about.get());
    ASSERT_TRUE(view);
    for (const char* arrow :
        {"buttonLeftAchievements", "buttonRightAchievements", "buttonLeft", "buttonRight"})
        EXPECT_NE(find(QString::fromLatin1(arrow)), nullptr) << arrow;
    // Seven gifts overfill the six-cell strip, so a make-gift cell comes first and the gifts start
    // at index 1.
    EXPECT_EQ(cellType("listGifts/0"), "ItemRendererMakeGift");
    EXPECT_EQ(cellType("listGifts/1"), "ItemRendererUserInfoListGifts");
    EXPECT_EQ(about->width(), 500);
}

} // namespace
