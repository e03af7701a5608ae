/*
 * Runs a single game as a cycle: a deal fills pot and hand, the stake panel waits for a choice,
 * placements score and draw refills, and the result panel opens on a timer after the end. Panel
 * taps arrive through callbacks set in the constructor, and the host gets stakes, points and the
 * end back. Stake boxes count from 1, so arrays are read at box - 1. waitingFirst_ tells a fresh
 * opening from a further game, and waitingEnd_ is set while a panel is up. A replay goes through
 * the same play, hand and queue steps as a live game, then lays the stored chain.
 */
#include "board/single/Single.h"

#include "board/BoardHost.h"
#include "board/Engine.h"
#include "board/camera/Camera.h"
#include "board/hints/Hints.h"
#include "board/input/Preview.h"
#include "board/input/TouchInput.h"
#include "board/match/Laying.h"
#include "board/match/Match.h"
#include "board/physics/World.h"
#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"
#include "board/tiles/Angles.h"
#include "board/tiles/BoardContext.h"
#include "board/tiles/Groups.h"
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace board {

namespace {

// The whole set is split between hand and pot, so changing handSize changes the pot with it.
constexpr int dealtToPot = TileLists::setSize - Single::handSize;
// A second tap on the selected stake box plays when it comes this soon after the last.
constexpr auto doubleTap = 600ms;
// The result panel opens this long after the end.
constexpr auto endDelay = 1500ms;
// A refilled tile hangs from this point of its body.
constexpr QPointF refillHold{0, 8};
// A replayed chain comes in a little large and to the right, and settles.
constexpr double replayZoom = 1.1;
constexpr double replayShift = 50; // units

const QString stakeKey = QStringLiteral("currentStake");
const QString winTitleKey = QStringLiteral("popUpSingleGameResultTitleWin");
const QString lostTitleKey = QStringLiteral("popUpSingleGameResultTitleLost");
// Shown when there is no host or its text for the key comes back empty.
const QString winTitleDefault = QStringLiteral("You win");
const QString lostTitleDefault = QStringLiteral("You lost");

// The overlay texts the panel shows, by index.
enum Text {
    // Positions in the list from engine_.lotTexts(). They are read with QStringList::value, so a
    // list that is too short gives empty labels instead of an out-of-range access.
    textAgain = 10,
    textYourGain = 11,
    textPlay = 13,
    textClose = 16,
    textGoal = 18,
    textChoose = 19,
    textTitle = 20,
    textBet = 21,
    textGain = 22,
    textBonus = 23,
};

// Callers run this before they change any state, so a throw leaves the game as it was.
void check(bool condition, const char* what)
{
    if (!condition)
        throw std::invalid_argument(what);
}

bool allValid(const std::vector<TileValue>& values)
{
    return std::all_of(values.begin(), values.end(), validValue);
}

} // namespace

Single::Single(Engine& engine, BoardContext& board, Laying& laying, Match& match, Camera& camera,
    Preview& preview, Hints& hints, TouchInput& input, SinglePanel& panel)
    : engine_(engine)
    , board_(board)
    , laying_(laying)
    , match_(match)
    , camera_(camera)
    , preview_(preview)
    , hints_(hints)
    , input_(input)
    , panel_(panel)
{
    // The callbacks hold this object, so the panel must not fire them once it is gone. A play from
    // the panel counts as tapped, which makes play() report the real stake.
    Clock& clock = board_.clock;
    panel_.onPlay = [this, &clock] { guarded(clock, "Single; play", [this] { play(true); }); };
    panel_.onClose = [this, &clock] { guarded(clock, "Single; close", [this] { close(); }); };
    panel_.onClick = [this, &clock](int box) { guarded(clock, "Single; click", [=, this] { click(box); }); };
    panel_.onOver = [this](int box) { over(box); };
    panel_.onOut = [this](int box) { out(box); };
}

// Surplus values are ignored and missing ones keep their old stake. Gains are not recomputed here,
// so new stakes have to be set before the multipliers.
void Single::setStakes(const std::vector<int>& values)
{
    for (std::size_t i = 0; i < values.size() && i < stakes_.size(); ++i)
        stakes_[i] = values[i];
}

// Works from the stakes held at this moment. With a stake of 500 and multipliers ending in 2.5,
// the gain is 1250; an empty list leaves the gains alone.
void Single::setMultipliers(const std::vector<double>& multipliers)
{
    if (multipliers.empty())
        return;
    for (std::size_t i = 0; i < gains_.size(); ++i)
        // A multiplier may be a fraction; the gain is shown in whole chips.
        gains_[i] = static_cast<int>(std::lround(stakes_[i] * multipliers.back()));
}

void Single::deal()
{
    // A timer left from the previous game would otherwise open its result panel over the new deal.
    board_.clock.cancel(endTimer_);
    endTimer_ = 0;
    points_ = 0;
    lastPoints_.reset();
    queue_.clear();
    result_ = money_ = 0;
    handShown_ = false;
    // A stored value that is no stake number would address no stake: the first is
    // taken instead.
    const int stored = engine_.getOption(stakeKey, QStringLiteral("1")).toInt();
    // toInt gives 0 for text that is no number, so both "abc" and "7" end as stake 1. setStake
    // also writes the corrected number back to the option.
    setStake(stored >= 1 && stored <= stakeCount ? stored : 1);

    match_.startIntro();
    for (int i = 0; i < dealtToPot; ++i)
        laying_.addPotTile(i, i);
    board_.root.addChild(&board_.sprites.myPanel);
    board_.root.addChild(&board_.sprites.field);
    // These tiles have no values yet; hand() fills them in when the values arrive.
    for (int i = 0; i < handSize; ++i)
        laying_.addMyTile(i, std::nullopt);
    match_.panelsOut();
    // The single game has no one to give up to.
    board_.sprites.exitButton.setVisible(false);
    board_.potCounter = 0;
    board_.waitingPot = true;
    // True after construction and after a pause. A deal that follows play() without a pause skips
    // the panel, because the stake is already chosen.
    if (waitingFirst_)
        openStakes();
}

void Single::setStake(int box)
{
    currentStake_ = box;
    engine_.setOption(stakeKey, QString::number(box));
}

// Starts from the face the panel holds now, so fields not set here, such as the looks and the
// selected box, carry over to the result panel.
SinglePanel::Face Single::stakeBoxes() const
{
    const QStringList& texts = engine_.lotTexts();
    SinglePanel::Face face = panel_.face();
    face.betLabel = texts.value(textBet);
    face.gainLabel = texts.value(textGain);
    face.stakes.clear();
    face.gains.clear();
    for (int i = 0; i < stakeCount; ++i) {
        face.stakes.push_back(QString::number(stakes_[i]));
        face.gains.push_back(QString::number(gains_[i]));
    }
    face.closeLabel = texts.value(textClose);
    return face;
}

void Single::openStakes()
{
    const QStringList& texts = engine_.lotTexts();
    SinglePanel::Face face = stakeBoxes();
    face.result = false;
    face.title = texts.value(textTitle);
    face.heading = texts.value(textGoal);
    face.rules = texts.value(textChoose);
    face.playLabel = texts.value(textPlay);
    face.selected = currentStake_;
    for (int i = 0; i < stakeCount; ++i)
        face.looks[i] = i + 1 == currentStake_ ? SinglePanel::Look::plain : SinglePanel::Look::dimmed;
    panel_.show(face);
    waitingEnd_ = true;
}

void Single::openResult()
{
    // The timer has just fired, so its handle is dropped first, even if a paused engine stops the
    // panel from opening.
    endTimer_ = 0;
    if (engine_.paused())
        return;
    input_.cancel();
    const QStringList& texts = engine_.lotTexts();
    SinglePanel::Face face = stakeBoxes();
    face.result = true;
    face.playLabel = texts.value(textAgain);
    // Any non-zero result counts as a win; zero picks the lost title and the bonus label.
    face.won = result_ != 0;
    face.resultLabel = texts.value(face.won ? textYourGain : textBonus);
    // Stake and money are added in 64 bits, so a large sum cannot overflow int. A stake of 500
    // with money 700 shows 1200.
    face.resultValue = QString::number(qint64(stakes_[currentStake_ - 1]) + money_);
    const QString key = face.won ? winTitleKey : lostTitleKey;
    const QString title = board_.host ? board_.host->text(key) : QString();
    face.title = !title.isEmpty() ? title : face.won ? winTitleDefault : lostTitleDefault;
    panel_.show(face);
    waitingEnd_ = true;
    hints_.stop();
    if (board_.host)
        board_.host->onSingleOver(board_.potCounter);
}

void Single::click(int box)
{
    // Read before the new selection is stored, or every tap would look like a second one on the
    // same box.
    const bool selectedBefore = panel_.face().selected == box;
    setStake(box);
    SinglePanel::Face face = panel_.face();
    face.selected = box;
    for (int i = 0; i < stakeCount; ++i)
        face.looks[i] = i + 1 == box ? SinglePanel::Look::lit : SinglePanel::Look::dimmed;
    panel_.show(face);
    const Clock::Ms now = board_.clock.now();
    // The limit is strict: taps on one box at 0 and 400 ms play, at 0 and 600 ms they do not. A
    // quick tap on a different box only selects it, since selectedBefore is false.
    const bool quick = clickTime_ && now - *clickTime_ < doubleTap;
    clickTime_ = now;
    if (selectedBefore && quick)
        play(true);
}

// Hovering changes one box's brightness and keeps its selection: the selected box goes from plain
// to lit, another from dimmed to dimmedLit. out() reverses this.
void Single::over(int box)
{
    SinglePanel::Face face = panel_.face();
    face.looks[box - 1] = face.selected == box ? SinglePanel::Look::lit : SinglePanel::Look::dimmedLit;
    panel_.show(face);
}

void Single::out(int box)
{
    SinglePanel::Face face = panel_.face();
    face.looks[box - 1] = face.selected == box ? SinglePanel::Look::plain : SinglePanel::Look::dimmed;
    panel_.show(face);
}

// On the first play of an opening the board is already dealt, so only the flag is cleared; later
// plays reset the engine for another game. The paused check has to follow the host call, which may
// pause the engine.
void Single::play(bool tapped)
{
    panel_.hide();
    if (board_.host)
        board_.host->onClickButtonOkSingle(tapped ? stakes_[currentStake_ - 1] : 0);
    // Short of chips, the host has closed the mode in that call.
    if (!engine_.paused()) {
        if (!waitingFirst_)
            engine_.reset(singleGame, 0);
        else
            waitingFirst_ = false;
    }
    waitingEnd_ = false;
    board_.isPulling = false;
}

void Single::close()
{
    panel_.hide();
    if (board_.host)
        board_.host->onClickButtonCancelSingle();
    waitingEnd_ = false;
}

void Single::pause()
{
    board_.clock.cancel(endTimer_);
    endTimer_ = 0;
    panel_.hide();
    // Makes the next deal start with the stake panel again.
    waitingFirst_ = true;
    waitingEnd_ = false;
}

// Values go to the tiles by position, and those beyond the current hand are dropped. Each tile
// keeps its id. The panel is shown for the first hand of a deal only, as deal() clears handShown_.
void Single::hand(const std::vector<TileValue>& values)
{
    check(allValid(values), "Engine; singleHand; value outside 0 to 6");
    if (board_.gameType != singleGame)
        return;
    const auto& hand = board_.tiles.myHand;
    for (std::size_t i = 0; i < values.size() && i < hand.size(); ++i) {
        Dom& tile = *hand[i];
        tile.replace(values[i].first, values[i].second, tile.id, false);
        if (!tile.opened)
            tile.open();
    }
    board_.isMyTurn = true;
    if (!handShown_) {
        handShown_ = true;
        match_.showMyPanel();
    }
}

// Replaces what was queued instead of adding to it, so the caller passes the full list of refills
// still to come.
void Single::queue(const std::vector<TileValue>& values)
{
    check(allValid(values), "Engine; single; value outside 0 to 6");
    queue_.assign(values.begin(), values.end());
}

// A tile scores the sum of its halves: 3 and 5 give 8. The amount is remembered so that
// placedBack() can take exactly that off again.
void Single::placed(const Dom& tile)
{
    const int scored = tile.n1 + tile.n2;
    points_ += scored;
    lastPoints_ = scored;
    report();
    refill();
}

void Single::placedBack(bool taken)
{
    // The server scores only what it accepted: a refused tile's points go again.
    if (!taken || !lastPoints_)
        return;
    // Points of 20 that rose to 28 return to 20. Clearing the remembered amount keeps a repeated
    // refusal from subtracting twice.
    points_ -= *lastPoints_;
    lastPoints_.reset();
    report();
}

void Single::report()
{
    if (board_.host)
        board_.host->updatePoints(points_);
}

void Single::refill()
{
    auto& pot = board_.tiles.potHand;
    auto& hand = board_.tiles.myHand;
    // A hand that still holds a full set got a tile back from a refused placement; the
    // server refills only after a placement it accepted.
    if (queue_.empty() || pot.empty() || hand.size() >= static_cast<std::size_t>(handSize))
        return;
    Dom& tile = *pot.front();
    pot.erase(pot.begin());
    const TileValue value = queue_.front();
    queue_.pop_front();
    tile.replace(value.first, value.second, tile.id, false);
    if (!tile.opened)
        tile.open();
    // Taken before the tile joins the hand, so the size is the index it will get: with three tiles
    // left, slot 3.
    const QPointF slot = laying_.mySlot(static_cast<int>(hand.size()));
    if (Body* body = tile.userData.body) {
        // The slot is set before it is enabled, because the world's step pulls an awake body
        // towards its slot as soon as that is on.
        body->setTouchGroup(TouchGroup::SingleHand);
        body->setCollision(Groups::myHand, Groups::myHand);
        body->setSlot(slot, refillHold);
        body->setSlotEnabled(true);
        body->setTransform(body->position(), nearTurn(body->angle()));
    }
    tile.userData.currentX = slot.x();
    tile.userData.currentY = slot.y();
    // A tween still running from the pot would go on moving the tile, so it is stopped and its
    // handle cleared.
    board_.tweens.stop(tile.userData.tween);
    tile.userData.tween = 0;
    hand.push_back(&tile);
    tile.goUp(board_.root.childIndex(&board_.sprites.myPanel) + 1);
    --board_.potCounter;
}

void Single::finish(int result, int money)
{
    result_ = result;
    money_ = money;
    // A second call while the timer runs updates result and money but does not postpone the panel.
    // The panel reads both only when it opens.
    if (!board_.clock.pending(endTimer_))
        endTimer_ = board_.clock.after(endDelay, this, [this] { openResult(); });
    board_.sprites.turnIndicator.stop();
}

void Single::restore(const SavedSingle& saved)
{
    // Hand, refills and history are all checked before play() touches the board, so a bad record
    // changes nothing.
    check(allValid(saved.hand) && allValid(saved.pulledTiles), "Engine; singleRestore; value outside 0 to 6");
    for (const SavedSingle::Placed& p : saved.history)
        check(validValue({p.leftValue, p.rightValue}), "Engine; singleRestore; value outside 0 to 6");
    // Untapped, so the host is told a stake of 0. The host may pause the engine in that call,
    // hence the test that follows.
    play(false);
    if (engine_.paused() || board_.gameType != singleGame)
        return;
    hand(saved.hand);
    queue(saved.pulledTiles);
    auto& pot = board_.tiles.potHand;
    auto& myHand = board_.tiles.myHand;
    // A record may hold more placements than the set has tiles: the rest is not laid.
    for (const SavedSingle::Placed& placed : saved.history) {
        if (board_.chain.table().size() >= static_cast<std::size_t>(Chain::maxTiles))
            break;
        Dom* tile = nullptr;
        // Any pot tile will do, since its values are overwritten. Once the pot is empty the hand
        // is used from the back, which spares the front tiles that hand() has filled from a short
        // saved hand.
        if (!pot.empty()) {
            tile = pot.front();
            pot.erase(pot.begin());
        } else if (!myHand.empty()) {
            tile = myHand.back();
        } else {
            break;
        }
        layReplayed(*tile, placed);
    }
    // A game saved after the boneyard ran out holds fewer tiles in hand than were dealt.
    dropSurplus(saved.hand.size());
    camera_.startFloat();
    Node& field = board_.sprites.field;
    field.setScale(replayZoom * camera_.targetScale());
    field.setPosition(camera_.target() + QPointF(replayShift, 0));
    // Replayed points were summed silently, so the host gets one total instead of a call per tile.
    report();
}

// Unlike placed(), this neither remembers the points for a refusal nor draws a refill: the saved
// hand and queue already reflect these placements.
void Single::layReplayed(Dom& tile, const SavedSingle::Placed& placed)
{
    points_ += placed.leftValue + placed.rightValue;
    tile.replace(placed.rightValue, placed.leftValue, tile.id, false);
    if (!tile.opened)
        tile.open();
    // The target depends on the chain as it stands, so it is asked for before this tile is laid.
    const ChainRecord record = board_.chain.replayTarget(placed.leftValue, placed.rightValue, placed.toLeft);
    // The first tile of the chain puts the field at the camera's origin; clearing waitingTable
    // keeps later tiles from moving it again.
    if (board_.chain.empty() && board_.waitingTable) {
        board_.sprites.field.setPosition(camera_.origin());
        board_.waitingTable = false;
    }
    preview_.place({record.x, record.y}, record.n1, record.n2, Chain::previewRotation(record));
    laying_.placeTile(tile, record, false, true);
}

// Removes from the back: with four tiles and keep 3, the last one goes. A hand already at or below
// keep is untouched.
void Single::dropSurplus(std::size_t keep)
{
    auto& hand = board_.tiles.myHand;
    while (hand.size() > keep) {
        Dom* tile = hand.back();
        hand.pop_back();
        if (tile->userData.body)
            board_.world.remove(tile->userData.body);
        // World::remove destroys the body, so the pointer is cleared before the tile is disposed
        // of.
        tile->userData.body = nullptr;
        tile->dispose();
    }
}

} // namespace board
