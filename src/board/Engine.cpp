/*
 * Builds the board's parts once in setUp, then passes frames, touches and host calls on to them.
 * Public calls that need the parts test parts_ first. reset and stored both go through startDeal,
 * which clears the last deal, seeds the generator and raises attached_; frames, touches and keys
 * are ignored while that flag is down, and pause lowers it again. A touch belongs to the exit
 * button or to the input part for its whole length. snapshot copies the tile lists and the chain
 * into plain values for its caller.
 */
#include "board/Engine.h"

#include "board/BoardHost.h"
#include "board/art/BoardArt.h"
#include "board/camera/Camera.h"
#include "board/camera/FrameStep.h"
#include "board/hints/Hints.h"
#include "board/input/Preview.h"
#include "board/input/TouchInput.h"
#include "board/lottery/Lottery.h"
#include "board/match/Badge.h"
#include "board/match/Laying.h"
#include "board/match/Match.h"
#include "board/physics/World.h"
#include "board/single/Single.h"
#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"
#include "board/tiles/BoardContext.h"
#include "platform/Store.h"
#include "platform/Tween.h"

#include <QRandomGenerator>

#include <stdexcept>

namespace board {

namespace {

const QString artPath = QStringLiteral(":/board/board.svg");
// A seed of 0 lets the board pick one below this.
constexpr int randomSeeds = 1000;

// Throws to the caller. stored and lottery call it outside guarded and before they change
// anything, so a rejected call leaves the running deal as it was.
void check(bool condition, const char* what)
{
    if (!condition)
        throw std::invalid_argument(what);
}

// An empty list counts as valid, which lets stored pass an empty one for a save without
// pulledTiles.
bool allValid(const std::vector<TileValue>& values)
{
    return std::all_of(values.begin(), values.end(), validValue);
}

} // namespace

/// The parts of a set-up board, made once in the order they depend on each other.
struct EngineParts {
    // The initialisers use the member art, not the argument: loaded is a local of setUp and gone
    // once that returns, while the parts must be built on the copy that lives as long as they do.
    EngineParts(Engine& engine, const BoardArt& loaded, Clock& clock, TweenSet& tweens, BoardHost* host,
        SinglePanel& panel, LotteryPanel& lotteryPanel)
        : art(loaded)
        , sprites(art, root)
        , chain(art.metrics().domw, art.metrics().domh)
        , tiles(art, root)
        , board{clock, tweens, host, world, art, art.metrics(), root, sprites, sprites.ghost, chain, tiles}
        , camera(sprites.field, sprites.ghost)
        , preview(sprites.ghost, tweens, camera)
        , badge(sprites, tweens)
        , hints(board)
        , laying(board, preview, camera)
        , match(board, laying, camera, preview, hints, badge)
        , input(board, laying, preview, camera, hints, badge)
        , frameStep(board, camera, badge)
        , single(engine, board, laying, match, camera, preview, hints, input, panel)
        , lottery(engine, board, lotteryPanel)
    {
        // Set here and not through input's constructor, because lottery is constructed after
        // input.
        input.tower = &lottery;
        // Both callbacks capture this, so the struct must stay at one address; setUp makes it on
        // the heap and hands out no copy.
        frameStep.onCounted = [this] { match.showPanels(); };
        input.onPlaced = [this](Dom& tile) {
            // The mode is read when the tile is placed, not when the callback is made, since the
            // same parts serve each mode in turn.
            if (board.gameType == singleGame)
                single.placed(tile);
        };
    }

    // Members are constructed in this order, whatever the list above says, and destroyed in
    // reverse. A part must therefore stand below everything it is built from: board needs world,
    // sprites, chain and tiles, and laying needs board, preview and camera.
    BoardArt art;
    Node root;
    FixedSprites sprites;
    World world;
    Chain chain;
    TileLists tiles;
    BoardContext board;
    Camera camera;
    Preview preview;
    Badge badge;
    Hints hints;
    Laying laying;
    Match match;
    TouchInput input;
    FrameStep frameStep;
    Single single;
    Lottery lottery;
};

// Makes only what needs no art, as the factor for the atlas arrives later with setUp. The board
// starts paused and not attached, and stays so until the first deal.
Engine::Engine(Clock& clock, BoardHost* host, QString dataDir, QObject* parent)
    : QObject(parent)
    , clock_(clock)
    , host_(host)
    , dataDir_(std::move(dataDir))
    , tweens_(std::make_unique<TweenSet>(clock))
    , lotTexts_(lotTextsEn())
{ }

Engine::~Engine()
{
    // The tweens hold references into the parts, and the parts into the panels, which
    // are declared after them and so would go first.
    tweens_->clear();
    parts_.reset();
}

// Takes effect once: a later call returns at once, so the first factor stands. If the art does not
// load, it throws before parts_ is set, so the board still reads as not set up and the call can be
// repeated.
void Engine::setUp(int factor)
{
    if (parts_)
        return;
    BoardArt art;
    if (!art.load(artPath, factor))
        throw std::runtime_error("Engine; setUp; the board's art does not load");
    parts_ = std::make_unique<EngineParts>(*this, art, clock_, *tweens_, host_, singlePanel_, lotteryPanel_);
    clear();
    lotTexts_ = lotTextsEn();
    if (host_) {
        // parts_ is in place and cleared by now, so the host may already start a deal from inside
        // this call.
        host_->setDominoApp(this);
        viewport_ = host_->viewport();
    }
}

bool Engine::isSetUp() const { return parts_ != nullptr; }

const Node& Engine::root() const
{
    // Static because a reference is returned, which must outlive this call.
    static const Node empty;
    return parts_ ? parts_->root : empty;
}

const QImage& Engine::atlas() const
{
    static const QImage none;
    return parts_ ? parts_->art.atlas() : none;
}

int Engine::gameType() const { return parts_ ? parts_->board.gameType : matchGame; }

const Chain* Engine::chain() const { return parts_ ? &parts_->chain : nullptr; }

const Lottery* Engine::lotteryState() const { return parts_ ? &parts_->lottery : nullptr; }

QTransform Engine::fieldToBoard() const
{
    return parts_ ? parts_->sprites.field.sceneTransform() : QTransform();
}

// A board that is not set up counts as waiting.
bool Engine::waiting() const { return !parts_ || parts_->match.waiting(); }

void Engine::frame()
{
    // With attached_ down neither physics nor tweens advance, so a paused board stays as clear
    // left it.
    if (!parts_ || !attached_)
        return;
    guarded(clock_, "Engine; frame", [this] {
        parts_->frameStep.frame();
        tweens_->advance();
        parts_->sprites.hintSparkle.step(clock_.now());
        parts_->sprites.turnIndicator.step(clock_.now());
    });
}

// One source is enough to ask for another frame. A single awake body does it, and so does a drag
// while everything else is at rest.
bool Engine::animating() const
{
    if (!parts_ || !attached_)
        return false;
    const EngineParts& p = *parts_;
    return tweens_->running() || p.camera.moving() || p.world.awakeCount() > 0
        || p.sprites.hintSparkle.running() || p.sprites.turnIndicator.running() || p.input.dragging();
}

void Engine::touchBegin(QPointF point)
{
    if (!parts_ || !attached_)
        return;
    guarded(clock_, "Engine; touchBegin", [&] {
        // A panel of the single game takes the taps while it shows.
        if (parts_->single.waitingEnd() || parts_->lottery.waitingEnd())
            return;
        // The button is asked first and its answer kept for the whole touch. A touch that starts
        // on it never reaches input.begin, even if the finger slides off, and one that starts
        // elsewhere cannot turn into an exit.
        exitPressed_ = parts_->sprites.exitButton.press(point);
        if (!exitPressed_)
            parts_->input.begin(point);
    });
}

void Engine::touchMove(QPointF point)
{
    if (!parts_ || !attached_)
        return;
    guarded(clock_, "Engine; touchMove", [&] {
        if (exitPressed_)
            parts_->sprites.exitButton.move(point);
        else
            parts_->input.move(point);
    });
}

void Engine::touchEnd(QPointF point)
{
    if (!parts_ || !attached_)
        return;
    guarded(clock_, "Engine; touchEnd", [&] {
        if (exitPressed_) {
            // Lowered before exitGame, which calls the host: should the host call back into the
            // board, the press is already over.
            exitPressed_ = false;
            if (parts_->sprites.exitButton.release(point))
                exitGame();
            return;
        }
        parts_->input.end(point);
    });
}

void Engine::touchCancel()
{
    if (!parts_ || !attached_)
        return;
    // Ends the press and the drag alike, without asking which of them had the touch. Unlike
    // touchEnd it never leads to exitGame.
    guarded(clock_, "Engine; touchCancel", [&] {
        exitPressed_ = false;
        parts_->sprites.exitButton.cancel();
        parts_->input.cancel();
    });
}

void Engine::keyDown(int keyCode)
{
    // The one key the board knows deals the lottery's tower again; no other mode
    // listens to keys.
    if (!parts_ || !attached_ || gameType() != lotteryGame)
        return;
    guarded(clock_, "Engine; keyDown", [&] { parts_->lottery.keyDown(keyCode); });
}

// Only reports the wish to leave; the board itself is not cleared here. Outside the two-player
// match the button has no effect.
void Engine::exitGame()
{
    if (gameType() == matchGame && host_)
        host_->surrender();
}

// startDeal must come first, as the mode's deal works on emptied lists and a freshly seeded
// generator. A type that is none of the three leaves a cleared board with nothing dealt.
void Engine::reset(int type, std::int32_t seed)
{
    if (!parts_)
        return;
    startDeal(type, seed);
    if (type == matchGame)
        parts_->match.deal();
    else if (type == singleGame)
        parts_->single.deal();
    else if (type == lotteryGame)
        parts_->lottery.deal();
}

// Common start of a new and a resumed deal. The caller must have tested parts_, since neither this
// method nor clear does.
void Engine::startDeal(int type, std::int32_t seed)
{
    EngineParts& p = *parts_;
    p.board.gameType = type;
    clear();
    // bounded(1000) gives 0 to 999, so the pick can be 0 again, which Random takes like any other
    // seed. A seed other than 0 is used as it is and gives the same sequence each time.
    if (seed == 0)
        seed = static_cast<std::int32_t>(QRandomGenerator::global()->bounded(randomSeeds));
    p.board.random = Random(seed);
    // The last deal's turn may still be timed: its hints would come in this deal's
    // intro. The first turn switch starts the timer again.
    p.hints.stop();
    p.world.rebuild();
    p.frameStep.restart();
    // From here on frames and touches get through.
    attached_ = true;
    paused_ = false;
    p.board.waitingTable = true;
}

void Engine::stored(const SavedMatch& saved)
{
    if (!parts_)
        return;
    check(allValid(saved.table) && allValid(saved.hand)
            && allValid(saved.pulledTiles.value_or(std::vector<TileValue>{})),
        "Engine; stored; value outside 0 to 6");
    // Must come before the sum below: cast to an unsigned type, -1 would wrap around, and 10 + 7 -
    // 1 would pass as 16 tiles.
    check(saved.opponentHandSize >= 0, "Engine; stored; opponentHandSize < 0");
    const auto tiles
        = saved.table.size() + saved.hand.size() + static_cast<std::size_t>(saved.opponentHandSize);
    // With 10 tiles on the table and 7 in each hand the sum is 24, which passes. pulledTiles is
    // checked for its values but not counted.
    check(tiles <= static_cast<std::size_t>(TileLists::setSize), "Engine; stored; more than 28 tiles");
    startDeal(matchGame, saved.seed);
    parts_->match.resume(saved);
}

// Like the match calls that follow, it is dropped without a word before set-up; nothing is kept to
// be replayed later.
void Engine::tiles(const std::vector<TileValue>& values)
{
    if (parts_)
        parts_->match.tiles(values);
}

void Engine::state(const QString& playerState)
{
    if (parts_)
        parts_->match.state(playerState);
}

void Engine::pull(int index, const QString& playerState)
{
    if (parts_)
        parts_->match.pull(index, playerState);
}

void Engine::put(const OpponentTile& tile, bool left, const QString& playerState,
    const std::optional<std::vector<TileValue>>& pulledTiles)
{
    if (parts_)
        parts_->match.put(tile, left, playerState, pulledTiles);
}

void Engine::opponentHand(const std::vector<TileValue>& values)
{
    if (parts_)
        parts_->match.opponentHand(values);
}

void Engine::placeBack()
{
    if (!parts_)
        return;
    // The single game is told of the outcome even when no tile was taken back, so its part has to
    // handle both answers.
    const bool taken = parts_->laying.placeBack();
    if (gameType() == singleGame)
        parts_->single.placedBack(taken);
}

void Engine::finish()
{
    if (parts_)
        parts_->match.finish();
}

// There is no matching resume: the deal is cleared, and only reset or stored brings the board
// back. The flags are set even before set-up.
void Engine::pause()
{
    paused_ = true;
    attached_ = false;
    if (parts_) {
        // A paused board has no turn to time.
        parts_->hints.stop();
        // Both modes are paused before clear, which empties the tile lists and the chain.
        parts_->single.pause();
        parts_->lottery.pause();
        clear();
    }
}

void Engine::lotteryFree(int free)
{
    if (parts_)
        parts_->lottery.setFree(free);
}

void Engine::lottery(const std::vector<TileValue>& values)
{
    if (!parts_)
        return;
    check(allValid(values), "Engine; lottery; value outside 0 to 6");
    parts_->lottery.values(values);
}

void Engine::lotteryCancel()
{
    if (parts_)
        parts_->lottery.close();
    else if (host_)
        host_->onClickButtonCancelLottery();
}

// Needs the parts but not the mode, so the stakes can be given after set-up and before the first
// single deal.
void Engine::singleConfig(const std::vector<int>& stakes)
{
    if (parts_)
        parts_->single.setStakes(stakes);
}

void Engine::singleConfig2(const std::vector<double>& multipliers)
{
    if (parts_)
        parts_->single.setMultipliers(multipliers);
}

void Engine::singleRestore(const SavedSingle& saved)
{
    // The mode must already be the single game, so reset has to come before a restore.
    if (parts_ && gameType() == singleGame)
        parts_->single.restore(saved);
}

void Engine::singleHand(const std::vector<TileValue>& values)
{
    if (parts_)
        parts_->single.hand(values);
}

void Engine::single(const std::vector<TileValue>& values)
{
    if (parts_)
        parts_->single.queue(values);
}

void Engine::finishSingle(int result, int money)
{
    // A result that arrives after pause belongs to a deal that has been cleared, so it is dropped.
    if (parts_ && !paused_)
        parts_->single.finish(result, money);
}

void Engine::singleOk()
{
    if (parts_)
        parts_->single.play(false);
}

void Engine::singleCancel()
{
    if (parts_)
        parts_->single.close();
    else if (host_)
        host_->onClickButtonCancelSingle();
}

// Takes the board back to its empty state, from setUp, startDeal and pause. parts_ must not be
// null.
void Engine::clear()
{
    EngineParts& p = *parts_;
    BoardContext& b = p.board;
    // The tweens go first, so that none is left to move a sprite after it has been put back below.
    tweens_->clear();
    p.hints.clear();
    p.sprites.turnIndicator.stop(true);
    p.match.clear();
    b.hasDouble = false;
    // A new deal starts with no turn, and draws of the last deal's values would report
    // tiles the server never handed over.
    b.isMyTurn = b.isPulling = false;
    b.pullingResult.clear();
    p.world.dragEnd();
    p.lottery.forget();
    p.input.forget();
    p.chain.clear();
    p.laying.forget();
    p.tiles.clear(p.world);
    p.badge.hide();
    // Each panel is set back by the width of its own image: one 200 units wide goes to x = -200.
    p.sprites.opPanel.setX(-p.sprites.opPanelImage.imageRect().width());
    p.sprites.myPanel.setX(-p.sprites.myPanelImage.imageRect().width());
    p.sprites.opPanel.setVisible(false);
    p.sprites.myPanel.setVisible(false);
    p.camera.reset();
    p.sprites.exitButton.cancel();
    p.sprites.exitButton.setVisible(false);
    exitPressed_ = false;
    p.preview.removeGhost();
}

// On false, out is left untouched. On true it is emptied first, so a caller can use the same
// object again.
bool Engine::snapshot(Snapshot& out) const
{
    if (!parts_ || paused_)
        return false;
    const EngineParts& p = *parts_;
    const auto seen = [](const Dom* tile) {
        Snapshot::Tile t;
        // A closed tile gives no values, so a reader of the snapshot learns no more than the
        // screen shows.
        if (tile->opened)
            t.values = std::make_pair(tile->n1, tile->n2);
        // Tile positions are relative to their container, so each is mapped through that
        // container's transform to get board units.
        t.position = tile->container().sceneTransform().map(tile->position());
        t.id = tile->id;
        return t;
    };
    out = Snapshot{};
    for (const Dom* tile : p.tiles.myHand)
        out.hand.push_back(seen(tile));
    // The boneyard lies face down: it shows no value.
    for (const Dom* tile : p.tiles.potHand) {
        out.boneyard.push_back(seen(tile));
        out.boneyard.back().values.reset();
    }
    for (const Dom* tile : p.tiles.towerHand)
        if (!tile->special) // the ball is no tile
            out.tower.push_back(seen(tile));
    for (const Dom* tile : p.tiles.opHand)
        out.opponent.push_back(seen(tile));
    for (const ChainRecord& record : p.chain.table())
        out.chain.push_back(Chain::leftToRight(record));
    if (p.chain.empty()) {
        out.leftEnd = out.rightEnd = p.camera.origin();
    } else {
        // A finger at an end's cross anchor lays a fitting tile there, unless the
        // anchor sticks out over my panel, where nothing is laid; the end tile itself
        // lies over the table once the camera has fitted the chain.
        const QTransform toBoard = p.sprites.field.sceneTransform();
        const auto dropAt = [&](const ChainEnd& end, const ChainRecord& last) {
            const QPointF anchor = toBoard.map(end.cross);
            // The bounds are strict: an anchor at x = 0, or level with panel2y, already counts as
            // off the table, and the end tile's own position is given instead.
            const bool overTable = anchor.x() > 0 && anchor.x() < World::stageWidth && anchor.y() > 0
                && anchor.y() < p.art.metrics().panel2y;
            return overTable ? anchor : toBoard.map(QPointF(last.x, last.y));
        };
        out.leftEnd = dropAt(p.chain.left(), p.chain.table().front());
        out.rightEnd = dropAt(p.chain.right(), p.chain.table().back());
    }
    // Follows what is drawn, not only the count: with 14 tiles left but the badge hidden or scaled
    // to 0, the result is 0.
    out.boneyardCount
        = p.sprites.counterImage.visible() && p.sprites.counter.scaleX() > 0 ? p.board.potCounter : 0;
    out.myTurn = p.board.isMyTurn;
    out.pulling = p.board.isPulling;
    const auto resting = [](const Dom* tile) {
        const Body* body = tile->userData.body;
        // A tile without a body has nothing to move it, so it counts as resting. An empty hand or
        // boneyard passes as well, because all_of is true for no elements.
        return !body || !body->awake();
    };
    out.still = !p.match.introRunning() && std::all_of(p.tiles.myHand.begin(), p.tiles.myHand.end(), resting)
        && std::all_of(p.tiles.potHand.begin(), p.tiles.potHand.end(), resting);
    return true;
}

void Engine::language(const QString& localeStr)
{
    if (localeStr == currentLang_)
        return;
    currentLang_ = localeStr;
    // The list is kept even if its texts came back empty, so the host is asked only once for each
    // language.
    if (!lotTextsLocals_.contains(localeStr)) {
        QStringList read;
        for (const QString& key : lotTextsNodes())
            read.push_back(host_ ? host_->text(key) : QString());
        lotTextsLocals_.insert(localeStr, read);
    }
    const QStringList& kept = lotTextsLocals_[localeStr];
    // The first entry, the lottery's title, decides for the whole list: if it is empty, all texts
    // are English, with no mixing line by line.
    lotTexts_ = !kept.isEmpty() && !kept.front().isEmpty() ? kept : lotTextsEn();
}

const QStringList& Engine::lotTextsNodes()
{
    // The order is shared with lotTextsEn, and a text is found by its position: entry 12 is
    // dominoLotFound0 here and "You have found 0 doubles..." there. An entry added or moved in one
    // list must be added or moved in the other.
    static const QStringList keys{"dominoLotTitle", "dominoLot1Doubles", "dominoLot2Doubles",
        "dominoLot3Doubles", "dominoLot4Doubles", "dominoLot5Doubles", "dominoLot6Doubles",
        "dominoLot7Doubles", "dominoLotNoLuck", "dominoLotLuck", "dominoLotAgain", "dominoLotYourGain",
        "dominoLotFound0", "dominoLotPlay", "dominoLotPrice", "dominoLotGainText", "dominoLotClose",
        "dominoLotFreeGame", "dominoSingleText", "dominoSingleChoose", "dominoSingleTitle", "dominoSingleBet",
        "dominoSingleGain", "dominoSingleLose"};
    return keys;
}

const QStringList& Engine::lotTextsEn()
{
    static const QStringList texts{"Lottery", "1 double", "2 doubles", "3 doubles", "4 doubles", "5 doubles",
        "6 doubles", "7 doubles", "No luck", "Lucky!", "Play again!", "Your gain",
        "You have found 0 doubles...", "Play!", "Game price is:", "Gain depends on number of doubles",
        "Close", "Free game!", "Goal: to make a combination", "Choose your stake", "Single game",
        "Your bet:", "Your gain:", "Score bonus"};
    return texts;
}

// Made on first use, so a board that is never asked for an option opens no store.
Store& Engine::options()
{
    if (!options_)
        options_
            = std::make_unique<Store>(clock_, dataDir_.isEmpty() ? QString() : dataDir_ + "/options.json");
    return *options_;
}

// The first fallback sticks: if a missing key is asked for with "on" and later with "off", both
// calls return "on", because the first one stored it.
QString Engine::getOption(const QString& key, const QString& fallback)
{
    if (!options().contains(key))
        setOption(key, fallback);
    return options().value(key).toString();
}

void Engine::setOption(const QString& key, const QString& value)
{
    options().setValue(key, value);
    // Flushed with each change, so an option does not wait for a later write.
    options().flush();
}

} // namespace board
