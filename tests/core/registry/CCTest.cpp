/*
 * Checks the emoticon list of the class registry: lookup by text code or picture name, the
 * direction of the search, and refilling. The list belongs to a singleton and can be changed, so
 * each test resets it first.
 */
#include "core/registry/CC.h"
#include "support/TestClient.h"

namespace {

class ClassRegistry : public ::testing::Test {
protected:
    TestClient client;
    CC& cc = CC::getInstance();
};

TEST_F(ClassRegistry, FindsAnEmoticonByTextOrPicture)
{
    cc.resetSmiles();
    ASSERT_EQ(cc.acSmiles().count(), 16);
    // Codes match exactly as spelled: this one finds index 3, while (confused) finds nothing.
    const auto confused = cc.findSmile("(confised)");
    ASSERT_NE(confused, nullptr);
    EXPECT_EQ(cc.acSmiles().indexOf(confused), 3);
    EXPECT_EQ(confused->picture, "MCSmileConfused");
    EXPECT_EQ(cc.findSmile("MCSmileWink"), cc.acSmiles().at(15));
    EXPECT_EQ(cc.findSmile("(confused)"), nullptr);
    EXPECT_EQ(cc.findSmile(""), nullptr);
}

TEST_F(ClassRegistry, LookupScansFromTheLastEmoticon)
{
    cc.resetSmiles();
    // Appended behind the 16 defaults, it is met first by a scan from the end.
    const auto later = std::make_shared<Smile>("MCSmileGrinToo", ":D");
    cc.acSmiles().append(later);
    EXPECT_EQ(cc.findSmile(":D"), later);
}

TEST_F(ClassRegistry, RefillingGivesAnEqualNewList)
{
    cc.resetSmiles();
    // This is a copy, because the refill replaces the list's contents. It also keeps the old
    // entries alive, so a new one cannot reuse an old address.
    const auto first = cc.acSmiles().items();
    cc.resetSmiles();
    const auto& second = cc.acSmiles().items();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(second[i], first[i]);
        EXPECT_EQ(second[i]->code, first[i]->code);
        EXPECT_EQ(second[i]->picture, first[i]->picture);
    }
}

} // namespace
