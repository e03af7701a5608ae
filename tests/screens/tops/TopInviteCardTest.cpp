/*
 * Checks how invite cards share out the invitable friends. The friends sit in the one social
 * service and the turn is common to the cards, so what a card shows depends on what others have
 * drawn before it. A card moves on after each period, or when the connector reports new friends.
 */
#include "screens/tops/TopInviteCard.h"

#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "support/TestClient.h"

namespace {

class InviteCard : public ::testing::Test {
protected:
    void invitable(const QStringList& names)
    {
        std::vector<std::shared_ptr<UserInfoKobb>> records;
        for (const QString& name : names)
            records.push_back(
                std::make_shared<UserInfoKobb>(0, name, QString(), QStringLiteral("s-") + name));
        ISoc& social = SSocials::getInstance();
        social.arInvitableFriendsUserInfo().replaceAll(std::move(records));
        SocEvent read;
        read.type = SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO;
        // Replacing the records is followed by the event that the real connector's listeners wait
        // for; a card already made without friends picks one up through it.
        social.dispatchEvent(read);
    }

    TestClient client;
};

TEST_F(InviteCard, TakesTheNextFriendsInTheSharedTurn)
{
    invitable({"A", "B", "C"});
    TopInviteCard card;
    ASSERT_TRUE(card.shown());
    // A card made while friends are there draws twice: A, then B. One period later it draws C, and
    // the next card starts again with A and B.
    EXPECT_EQ(card.shown()->name(), QStringLiteral("B"));
    client.advance(TopInviteCard::period);
    EXPECT_EQ(card.shown()->name(), QStringLiteral("C"));
    TopInviteCard other;
    EXPECT_EQ(other.shown()->name(), QStringLiteral("B")) << "A, then B";
    client.advance(TopInviteCard::period);
    // The older card draws first when the period ends and gets C; if the newer one went first,
    // this one would show A.
    EXPECT_EQ(card.shown()->name(), QStringLiteral("C"));
}

TEST_F(InviteCard, WithoutFriendsWaitsForTheConnector)
{
    TopInviteCard card;
    EXPECT_FALSE(card.shown());
    invitable({"A", "B"});
    ASSERT_TRUE(card.shown());
    EXPECT_EQ(card.shown()->name(), QStringLiteral("A"));
}

} // namespace
