/*
 * Checks what the match chat records, when it empties or hides, and how emoticons are looked up.
 * Incoming messages and gifts arrive through client.message(), while own messages are outgoing
 * sendIM calls whose replies the test supplies.
 */
#include "MatchFixture.h"

#include "core/registry/CC.h"

TEST_F(MatchTest, TheChatKeepsTheLatestEntriesOnly)
{
    // Sends one more than fits, numbered from 0. The oldest, "0", is pushed out, which leaves "1"
    // first and the newest last.
    for (int i = 0; i <= SChat::maxEntries; ++i)
        client.message("imReceived", {rival, QString::number(i)});
    client.advance(0ms);
    ASSERT_EQ(chat().acChat().count(), SChat::maxEntries);
    EXPECT_EQ(chat().acChat().at(0)->text, "1");
    EXPECT_EQ(chat().acChat().at(SChat::maxEntries - 1)->text, QString::number(SChat::maxEntries));
}

TEST_F(MatchTest, TheChatRecordsOwnMessagesAndGiftsAndEmptiesAtAStart)
{
    link().call("sendIM", {rival, "hello"});
    client.reply(client.last("sendIM"), true);
    // An own message is recorded only if the server accepts it, so this one is missing from the
    // count of three: "hello" and two gifts.
    link().call("sendIM", {rival, "refused"});
    client.refuse(client.last("sendIM"), 1);
    // A gift counts in the lobby too, and every time it comes.
    for (int i = 0; i < 2; ++i)
        client.message("giftReceived", {5, 0, rival, "R", "", 0, 0, "{}", "https://x/gift.png"});
    client.advance(0ms);
    ASSERT_EQ(chat().acChat().count(), 3);
    EXPECT_EQ(chat().acChat().at(0)->uid, self);
    EXPECT_EQ(chat().acChat().at(0)->text, "hello");
    EXPECT_EQ(chat().acChat().at(2)->iconURI, "https://x/gift.png");

    chat().setDisabled(true);
    client.message("imReceived", {rival, "ignored"});
    client.advance(0ms);
    EXPECT_EQ(chat().acChat().count(), 3);
    // A new match empties the chat and leaves it visible, even though it was disabled just before.
    startGame();
    EXPECT_TRUE(chat().acChat().empty());
    EXPECT_TRUE(chat().visible());
}

TEST_F(MatchTest, TheChatHidesOutsideTheGame)
{
    startGame();
    SGlobal::getInstance().setState(SGlobal::GAME);
    EXPECT_TRUE(chat().visible());
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    EXPECT_FALSE(chat().visible());
}

TEST_F(MatchTest, EmoticonsAreFoundByTheirExactCodeOrPicture)
{
    // The code is matched letter by letter in this spelling; the near misses below, a picture name
    // among them, must find nothing.
    const auto confused = SChat::getSmileByText("(confised)");
    ASSERT_NE(confused, nullptr);
    EXPECT_EQ(confused, CC::getInstance().acSmiles().at(3));
    EXPECT_EQ(SChat::getSmileByIcon("MCSmileWink")->code, ";)");
    for (const char* near : {"(confused)", ":-)", "", "MCSmileWink"})
        EXPECT_EQ(SChat::getSmileByText(near), nullptr) << near;
}
