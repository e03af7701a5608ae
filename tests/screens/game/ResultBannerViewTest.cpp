/*
 * Checks the look of the result's offer strip and of the VIP offer by loading their views and
 * measuring or reading the items inside. The strip test compares the pop-up's height before and
 * after an offer arrives, then the strip's place against the panel. The VIP test compares each
 * label with the text table.
 */
#include "GameFixture.h"
#include "support/QmlViews.h"

#include "core/texts/SLocals.h"
#include "screens/shop/GBannerVIP.h"
#include "services/economy/SBanners.h"

namespace {

class ResultBannerViews : public ViewsOf<GameTest> { };

TEST_F(ResultBannerViews, TheStripTakesRoomUnderTheResultOnlyOnceItHasAnOffer)
{
    SBanners::getInstance();
    gameResult(80, 31, row(rival, 0, -100), row(self, 1, 100));
    auto* popUp = dynamic_cast<GroupGameResult*>(SPopUps::getInstance().selectedItemObject());
    ASSERT_NE(popUp, nullptr);
    // The view is made once this delay has passed, so the strip's visibility is judged on a result
    // that is itself due to be seen.
    client.advance(GroupGameResult::visibleAfter);
    auto view = make("GroupGameResult", {{"popUp", QVariant::fromValue<QObject*>(popUp)}});
    ASSERT_TRUE(view);
    QQuickItem* strip = child(view.get(), "GroupBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());
    // The height without a strip, kept to show below that the pop-up grows when the offer arrives.
    const double bare = popUp->height();

    client.message(
        "setPopups", {QJsonObject{{"text", R"(["Try the lottery!"])"}, {"type", 2}, {"eventType", 1}}});
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(child(strip, "label")->property("text").toString(), "Try the lottery!");
    EXPECT_GT(popUp->height(), bare);
    // Strip and panel may sit under different parents, so both are mapped into the view's
    // coordinates before their edges are compared.
    const auto rect = [&](QQuickItem* item) {
        return item->mapRectToItem(view.get(), QRectF(0, 0, item->width(), item->height()));
    };
    const QRectF panel = rect(child(view.get(), "panel"));
    const QRectF bar = rect(strip);
    EXPECT_GE(bar.top(), panel.bottom()) << "under the panel, not over its buttons";
    // Half a pixel is allowed for rounding in the layout.
    EXPECT_LE(bar.bottom(), view->height() + 0.5);
}

TEST_F(ResultBannerViews, TheVipOfferShowsItsTextsAndButtons)
{
    // Declared before the view and therefore destroyed after it, so the view's bindings do not
    // outlive the object they read.
    GBannerVIP offer;
    auto view = make("GBannerVIP", {{"popUp", QVariant::fromValue<QObject*>(&offer)}});
    ASSERT_TRUE(view);
    const SLocals& texts = SLocals::getInstance();
    const std::pair<const char*, const char*> labels[] = {{"labelTitle", "offerVIPText"},
        {"labelPremium", "offerVIPPremium"}, {"labelLeft", "offerVIPLeft"}, {"labelRight", "offerVIPRight"}};
    // The expected strings are looked up by key, so rewording a text does not break the test,
    // while binding a label to the wrong key does.
    for (const auto& [name, key] : labels) {
        QQuickItem* label = child(view.get(), name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->property("text").toString(), texts.text(key)) << name;
    }
    EXPECT_EQ(child(view.get(), "buttonOk")->property("text").toString(), texts.text("offerVIPOK"));
    EXPECT_NE(child(view.get(), "buttonClose"), nullptr);
    EXPECT_GT(offer.width(), 0);
}

} // namespace
