/*
 * Checks the friends ranking, a list of fixed length sorted by place and padded with empty rows.
 * "setFriends" replaces the whole list, while "updateFriends" changes only friends already in it.
 */
#include "TopsFixture.h"

namespace {

class Friends : public TopsTest {
protected:
    void setFriends(const QJsonArray& objects) { client.message(QStringLiteral("setFriends"), objects); }
    std::vector<double> list() { return uids(friends().acItems()); }
    // Empty rows have uid 0, so the expected uids are padded with zeros to the full length.
    static std::vector<double> expected(std::vector<double> players)
    {
        players.resize(STops::LENGTH, 0);
        return players;
    }
};

TEST_F(Friends, SetKeepsTheLowestPlacesInOrder)
{
    QJsonArray many;
    // Sent from place 35 down to 1, so both the sorting and the cut after place 30 have to happen.
    for (int place = 35; place >= 1; --place)
        many.append(row(100 + place, place));
    setFriends(many);
    std::vector<double> first30;
    for (int place = 1; place <= 30; ++place)
        first30.push_back(100 + place);
    EXPECT_EQ(list(), first30);
    EXPECT_EQ(friends().acItems().count(), STops::LENGTH);

    setFriends({row(7, 3), row(8, 1), row(9, 2)});
    setFriends({row(5, 2), row(6, 1)});
    EXPECT_EQ(list(), expected({6, 5}));
    EXPECT_EQ(friends().acItems().at(2)->place(), TopItem::NO_PLACE);
}

TEST_F(Friends, ARepeatedFriendFillsOneRowWithItsLastValues)
{
    setFriends({row(5, 2, 100), row(6, 1), row(5, 3, 900)});
    EXPECT_EQ(list(), expected({6, 5}));
    EXPECT_EQ(friends().getItem(5)->money(), 900);
}

TEST_F(Friends, UpdateChangesNamedFriendsOnlyAndReorders)
{
    setFriends({row(5, 1), row(6, 2)});
    // Friend 5 falls from place 1 to 3, behind friend 6 at 2. Friend 77 is not in the list and is
    // ignored, even at place 1.
    client.message(QStringLiteral("updateFriends"), {row(5, 3, 50), row(77, 1)});
    EXPECT_EQ(list(), expected({6, 5}));
    client.message(QStringLiteral("updateFriends"), {row(6, 2, 0)});
    // A friend without score leaves an empty row at its place.
    EXPECT_EQ(list(), expected({0, 5}));
    EXPECT_EQ(friends().acItems().at(0)->place(), 2);
}

TEST_F(Friends, AFriendWithoutPlaceStaysAheadOfTheEmptyRows)
{
    QJsonObject noPlace = row(9, 0);
    noPlace.remove("place");
    // 29 placed friends and one without a place fill all 30 rows.
    QJsonArray full = rows(29, 100);
    full.append(noPlace);
    setFriends(full);
    EXPECT_EQ(list().back(), 9);
    // A full list drops its row with the largest place for a friend with a place.
    full.append(row(50, 5));
    setFriends(full);
    EXPECT_EQ(list()[5], 50);
    EXPECT_EQ(friends().acItems().count(), STops::LENGTH);
}

} // namespace
