// The application object's entry points into the mini-games, the adverts, the VIP
// offer, the rewards and purchases with chips, and the outside networks they start.

#include "app/Tesselo.h"

#include "board/Engine.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "platform/sdk/DesktopAdvertSdk.h"
#include "platform/sdk/DesktopAttributionSdk.h"
#include "screens/game/GroupGame.h"
#include "screens/game/MovePayload.h"
#include "screens/lobby/SSoundsGame.h"
#include "screens/shell/SRewards.h"
#include "services/economy/SProducts.h"
#include "services/match/SGame.h"
#include "services/match/SLottery.h"
#include "services/match/SSingleGame.h"

namespace {

using namespace payload;

// The board's modes as its reset takes them.
constexpr int lotteryMode = 1;
constexpr int singleMode = 2;
/// The single game's seed of the board's own choosing.
constexpr std::int32_t ownSeed = 0;
/// The parameters of a visit bonus that shows.
constexpr int visitBonusParams = 8;

const QString newSession = QStringLiteral("newSession");

/// A saved single game read strictly: whatever does not read whole is nothing, so that
/// the board never takes a value it refuses.
std::optional<board::SavedSingle> savedSingle(const QJsonValue& data)
{
    board::SavedSingle saved;
    const auto hand = move::tiles(field(data, "hand"));
    const auto queue = move::tiles(field(data, "pulledTiles"));
    const QJsonValue history = field(data, "history");
    if (!hand || !queue || !(history.isArray() || history.isUndefined() || history.isNull()))
        return std::nullopt;
    saved.hand = *hand;
    saved.pulledTiles = *queue;
    for (const QJsonValue& laid : history.toArray()) {
        const auto tile = move::tile(QJsonArray{field(laid, "leftValue"), field(laid, "rightValue")});
        if (!tile)
            return std::nullopt;
        saved.history.push_back({tile->first, tile->second, truthy(field(laid, "toLeft"))});
    }
    return saved;
}

/// The game screen's board once it has set itself up; the frame rate goes to the
/// screen whenever there is one.
board::Engine* openGameScreen(Hub& hub)
{
    GroupGame* screen = hub.find<GroupGame>();
    if (!screen)
        return nullptr;
    screen->setFrameRate(GroupGame::matchFrameRate);
    return screen->dominoApp();
}

void tellLanguage(board::Engine& board) { board.language(SLocals::getInstance().selectedId()); }

/// Whether the lottery's next play is free, as both mini-games tell the board.
void tellFreeLottery(board::Engine& board)
{
    board.lotteryFree(SLottery::getInstance().freeLottery() > 0 ? 1 : 0);
}

void closeVisitBonuses()
{
    SPopUps& popUps = SPopUps::getInstance();
    const CC& cc = CC::getInstance();
    popUps.removeByClass(cc.GroupVisitBonus);
    popUps.removeByClass(cc.GroupHaveVisitBonus);
}

} // namespace

bool Tesselo::showSingleGame()
{
    SSingleGame& single = SSingleGame::getInstance();
    // Without the server's table the board would open a panel without stakes.
    if (!single.ready())
        return true;
    SGame& game = SGame::getInstance();
    game.setUserInfo(SLobby::getInstance().userInfoShared());
    game.setUserInfoOpponent(nullptr);
    SGlobal::getInstance().setState(SGlobal::GAME);
    game.setSingle(true);
    game.setLottery(true);
    board::Engine* board = openGameScreen(*hub_);
    if (!board)
        return true;
    tellLanguage(*board);
    single.setPoints(0);
    std::vector<int> stakes;
    for (int i = 0; i < SSingleGame::stakesShown; ++i)
        stakes.push_back(toInt32(single.acBets().at(i)));
    board->singleConfig(stakes);
    // The board works its gains out from the stakes it was given first. A multiplier
    // may be a fraction, so it goes over uncut.
    std::vector<double> multipliers;
    for (int i = 0; i < SSingleGame::stepsShown; ++i)
        multipliers.push_back(toReal(single.acPoints().at(std::size_t(i))->mul));
    board->singleConfig2(multipliers);
    tellFreeLottery(*board);
    board->reset(singleMode, ownSeed);
    if (const auto data = single.takeRestoreDataSingle()) {
        if (const auto saved = savedSingle(*data))
            board->singleRestore(*saved);
        else
            SLogs::getInstance().add(QStringLiteral("tesselo.showSingleGame(); the saved game is malformed"));
    }
    closeVisitBonuses();
    SSounds::getInstance().play(QStringLiteral("combination"));
    return true;
}

bool Tesselo::showLottery()
{
    SGame& game = SGame::getInstance();
    game.setUserInfo(nullptr);
    game.setUserInfoOpponent(nullptr);
    game.setSingle(false);
    game.setLottery(true);
    SGlobal::getInstance().setState(SGlobal::GAME);
    board::Engine* board = openGameScreen(*hub_);
    if (!board)
        return true;
    tellLanguage(*board);
    tellFreeLottery(*board);
    board->reset(lotteryMode, game.seed());
    SPopUps::getInstance().removeByClass(CC::getInstance().GroupRooms);
    closeVisitBonuses();
    SSounds::getInstance().play(QStringLiteral("combination"));
    return true;
}

bool Tesselo::showCrossPromo()
{
    SLogs::getInstance().add(QStringLiteral("tesselo.showCrossPromo()"));
    if (crossPromoTimer_.running())
        return true;
    crossPromoTimer_.restart();
    if (!showAdNetworkB())
        showAdNetworkA();
    return true;
}

bool Tesselo::showAdNetworkB()
{
    AdvertNetworkB& network = adNetworkB();
    if (!network.hasAdvert())
        return false;
    network.show();
    network.cache();
    return true;
}

bool Tesselo::showAdNetworkA()
{
    adNetworkA().showInterstitial();
    return true;
}

bool Tesselo::showBannerVIP()
{
    Store& local = SGlobal::getInstance().soLocal();
    if (!local.value(newSession).toBool() || SLobby::getInstance().userInfo().vip())
        return false;
    // The offer is the shop's; until it has registered one the caller takes its own way.
    const PopUpClass& offer = CC::getInstance().GBannerVIP;
    if (!offer)
        return false;
    SPopUps::getInstance().push(offer.make());
    local.setValue(newSession, false);
    return true;
}

bool Tesselo::showRewards()
{
    SSounds::getInstance().play(SSoundsGame::rewards);
    SRewards::gi().sdk().buttonTapped();
    return true;
}

bool Tesselo::buy(qint32 productId)
{
    const auto product = SProducts::getInstance().getProductById(productId);
    if (product && product->currency() == Product::chips)
        link().call(QStringLiteral("buy"), {productId});
    return true;
}

void Tesselo::initRewards() { SRewards::gi().sdk().activate(); }

void Tesselo::initAdNetworkA()
{
    adNetworkA().init(settings_.adNetworkAAppId, settings_.adNetworkASignature);
}

void Tesselo::initAdNetworkB()
{
    adNetworkB().start(settings_.adNetworkBPublisherKey);
    adNetworkB().cache();
}

void Tesselo::initAttribution()
{
    AttributionSdk& sdk = attribution();
    sdk.configure(settings_.attributionToken, AttributionSdk::Environment::Production);
    sdk.setLogLevel(AttributionSdk::LogLevel::Errors);
    sdk.start();
}

AdvertNetworkA& Tesselo::adNetworkA()
{
    if (!adNetworkA_)
        adNetworkA_ = std::make_unique<DesktopAdvertNetworkA>();
    return *adNetworkA_;
}

AdvertNetworkB& Tesselo::adNetworkB()
{
    if (!adNetworkB_)
        adNetworkB_ = std::make_unique<DesktopAdvertNetworkB>(platform_->clock());
    return *adNetworkB_;
}

AttributionSdk& Tesselo::attribution()
{
    if (!attribution_)
        attribution_ = std::make_unique<DesktopAttributionSdk>();
    return *attribution_;
}

// The bonus service has shown or confirmed these already; a running mini-game then
// keeps their pop-ups out of its way.

bool Tesselo::miniGameRunning() const
{
    const SGame* game = hub_->find<SGame>();
    return game && (game->single() || game->lottery()) && SGlobal::getInstance().state() == SGlobal::GAME;
}

void Tesselo::listenToBonuses()
{
    SSocketHTTP& server = link();
    server.addEventListener(QStringLiteral("haveVisitBonus"), this, [this](const SocketEvent&) {
        if (miniGameRunning())
            SPopUps::getInstance().removeByClass(CC::getInstance().GroupHaveVisitBonus);
    });
    server.addEventListener(QStringLiteral("visitBonus"), this, [this](const SocketEvent& message) {
        if (!miniGameRunning() || size(message.params) != visitBonusParams)
            return;
        SPopUps::getInstance().removeByClass(CC::getInstance().GroupVisitBonus);
        SNotifications::getInstance().confirm(toInt32(message.param(0)));
    });
    server.addEventListener(QStringLiteral("vipBonus"), this, [this](const SocketEvent& message) {
        if (!miniGameRunning())
            return;
        SPopUps::getInstance().removeByClass(CC::getInstance().GroupPopUp);
        SNotifications::getInstance().confirm(toInt32(message.param(0)));
    });
}
