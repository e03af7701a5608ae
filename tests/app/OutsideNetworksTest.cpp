/*
 * Checks how the application deals with the advert networks, the attribution and rewards kits, the
 * VIP offer and purchases. SetUp() runs the start-up as far as the window's creation and logs in,
 * so each test begins with running networks and a new session. The outcome is read from the
 * desktop versions of the kits, which count what they were asked to do.
 */
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/popups/PopUp.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "platform/sdk/DesktopAdvertSdk.h"
#include "platform/sdk/DesktopAttributionSdk.h"
#include "platform/sdk/DesktopRewardsSdk.h"
#include "screens/lobby/SSoundsGame.h"
#include "screens/shell/SRewards.h"
#include "services/economy/SProducts.h"
#include "support/TestClient.h"

namespace {

class VipOffer : public PopUp {
public:
    QString view() const override { return QStringLiteral("none.qml"); }
};

/// A started client whose window has been made, logged in as a guest.
class OutsideNetworks : public ::testing::Test {
protected:
    TestClient client;
    Tesselo& app = client.app();

    void SetUp() override
    {
        app.preinitialize();
        app.initialize();
        // This call starts the networks, so it has to come before any test looks at them.
        app.creationComplete();
        SPopUps::getInstance();
        login();
    }
    // Tests call this again to begin another session: each accepted login sets the newSession mark
    // that the VIP offer uses up.
    void login()
    {
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        client.acceptLogin(7);
        client.advance(0ms);
    }
    // The casts are unchecked and hold only while the client is built with the desktop networks.
    DesktopAdvertNetworkA& networkA() { return static_cast<DesktopAdvertNetworkA&>(app.adNetworkA()); }
    DesktopAdvertNetworkB& networkB() { return static_cast<DesktopAdvertNetworkB&>(app.adNetworkB()); }
    int adverts() { return networkA().shown() + networkB().shown(); }
    bool offerQueued() { return SPopUps::getInstance().hasClass(CC::getInstance().GBannerVIP); }
};

TEST_F(OutsideNetworks, TheWindowsCreationStartsEveryNetworkWithItsSettings)
{
    EXPECT_TRUE(networkA().started());
    EXPECT_TRUE(networkB().started());
    EXPECT_TRUE(networkB().hasAdvert()) << "cached at the start";
    const auto& attribution = static_cast<const DesktopAttributionSdk&>(app.attribution());
    EXPECT_EQ(attribution.token(), app.settings().attributionToken);
    EXPECT_EQ(attribution.environment(), AttributionSdk::Environment::Production);
    EXPECT_EQ(attribution.logLevel(), AttributionSdk::LogLevel::Errors);
    EXPECT_TRUE(attribution.started());
    EXPECT_TRUE(static_cast<DesktopRewardsSdk&>(SRewards::gi().sdk()).active());
    const QString log = SLogs::getInstance().text();
    const Settings& s = app.settings();
    // None of the ids and keys handed to the networks may turn up in the log.
    for (const QString& secret :
        {s.adNetworkAAppId, s.adNetworkASignature, s.adNetworkBPublisherKey, s.attributionToken})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

TEST_F(OutsideNetworks, OneAdvertInTenSecondsAtMost)
{
    app.showCrossPromo();
    EXPECT_EQ(networkB().shown(), 1);
    // Three seconds after the first advert the call shows nothing. The eight below make 3 + 8 =
    // 11, which is past the ten.
    client.advance(3s);
    app.showCrossPromo();
    EXPECT_EQ(adverts(), 1);
    client.advance(8s);
    app.showCrossPromo();
    EXPECT_EQ(networkB().shown(), 2) << "the next advert was cached after the first";
    // Every call is logged, also the one that showed no advert.
    EXPECT_EQ(SLogs::getInstance().text().count("tesselo.showCrossPromo()"), 3);
}

TEST_F(OutsideNetworks, WithoutAReadyAdvertTheFirstNetworkShowsOne)
{
    // Uses up the cached advert, so network B has none ready. This is also the single show counted
    // for it below.
    networkB().show();
    ASSERT_FALSE(networkB().hasAdvert());
    app.showCrossPromo();
    EXPECT_EQ(networkA().shown(), 1);
    EXPECT_EQ(networkB().shown(), 1);
}

TEST_F(OutsideNetworks, TheVipOfferComesOncePerLoginAndNeverToAVip)
{
    CC::getInstance().GBannerVIP = PopUpClass::of<VipOffer>();
    // The first call queues the offer and uses up the session's mark, so the next one returns
    // false until another login.
    EXPECT_TRUE(app.showBannerVIP());
    EXPECT_TRUE(offerQueued());
    EXPECT_FALSE(app.showBannerVIP());
    login();
    EXPECT_TRUE(app.showBannerVIP());
    login();
    // Set after the login, so the session is new and only the VIP status can hold the offer back.
    // The mark is then left in place.
    SLobby::getInstance().userInfo().setVip(true);
    EXPECT_FALSE(app.showBannerVIP());
    EXPECT_TRUE(SGlobal::getInstance().soLocal().value("newSession").toBool());
}

TEST_F(OutsideNetworks, WithoutAnOfferRegisteredTheCallerTakesItsOwnWay)
{
    // No class stands in the registry for the offer; false tells the caller that nothing was
    // queued.
    EXPECT_FALSE(app.showBannerVIP());
    EXPECT_FALSE(offerQueued());
    EXPECT_TRUE(SGlobal::getInstance().soLocal().value("newSession").toBool()) << "kept for the offer";
}

TEST_F(OutsideNetworks, OnlyACatalogueProductPricedInChipsIsBought)
{
    SProducts::getInstance();
    client.message("setProducts",
        {QJsonObject{{"id", 5}, {"currency", Product::chips}, {"price", 100}, {"type", Product::vipStatus}},
            QJsonObject{
                {"id", 6}, {"currency", Product::money}, {"price", 990}, {"type", Product::vipStatus}}});
    client.clearSent();
    // Product 6 is priced in money and 99 is not in the catalogue. The valid 5 comes last, so the
    // count of one shows that both others sent nothing.
    for (const qint32 id : {6, 99, 5})
        app.buy(id);
    EXPECT_EQ(client.count("buy"), 1);
    EXPECT_EQ(client.last("buy").params, QJsonArray{5});
}

TEST_F(OutsideNetworks, TheRewardsButtonIsHeardAndReported)
{
    // Clears earlier clips, so that the rewards sound can only come from this call.
    client.platform().audio_.clips.clear();
    EXPECT_TRUE(app.showRewards());
    EXPECT_EQ(static_cast<DesktopRewardsSdk&>(SRewards::gi().sdk()).taps(), 1);
    EXPECT_TRUE(client.platform().audio_.clips.contains(SSoundsGame::rewards));
}

} // namespace
