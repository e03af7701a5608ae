#include "board/lottery/Lottery.h"

#include "board/BoardHost.h"
#include "board/Engine.h"
#include "board/art/BoardArt.h"
#include "board/lottery/LotteryPanel.h"
#include "board/lottery/Towers.h"
#include "board/physics/World.h"
#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"
#include "board/tiles/BoardContext.h"

#include <QFont>
#include <QFontMetricsF>

namespace board {

namespace {

constexpr auto endDelay = 800ms;
const QString towerKey = QStringLiteral("currentTower");

// The ball is a disc; a hung one turns about a pin this far above its centre.
constexpr double ballRadius = 38; // units
constexpr double ballWeight = 2; // times the world's gravity
constexpr QPointF pinPoint{0, -30}; // units, in the ball's frame
// A pin stretched further than this has let go of the ball.
constexpr double pinSlack = 10; // units
constexpr std::uint16_t towerGroup = 1;
constexpr int startCount = 7;

// The first panel's rules line fills this width, set in the largest size that fits.
constexpr double rulesWidth = 304; // units
constexpr int largestFont = 20; // units
constexpr int smallestFont = 6; // units: below it a text stays unreadable anyway
constexpr double textLine = 18; // units, the height the labels are placed for
constexpr double priceLabelTop = 7; // units
constexpr double rulesTop = 43; // units

// The gain rows of the first panel, and of a result without a double.
double firstRowY(int row) { return 20 + 30 * row + 90; }
// The result's rows close up around the win box, which takes the place of its row.
constexpr double resultRowTop = 46; // units
constexpr double resultRowStep = 33; // units
constexpr double winBoxShift = 6; // units below its row's place
constexpr double winBoxRoom = 74; // units that the rows below the box move down
constexpr double outOfView = -1000; // units

// Texts of the overlay, by index.
enum Text {
    textTitle = 0,
    textPlayAgain = 10,
    textYourGain = 11,
    textFound0 = 12,
    textPlay = 13,
    textPrice = 14,
    textRules = 15,
    textClose = 16,
    textFree = 17,
};

/// The form of a plural word after count: 1 (one), 2 (a few) or 3 (many).
int pluralForm(int count)
{
    const int hundred = count % 100;
    if (hundred >= 5 && hundred <= 19)
        return 3;
    const int ten = count % 10;
    if (ten == 1)
        return 1;
    return ten >= 2 && ten <= 4 ? 2 : 3;
}

} // namespace

Lottery::Lottery(Engine& engine, BoardContext& board, LotteryPanel& panel)
    : engine_(engine)
    , board_(board)
    , panel_(panel)
{
    // The buttons are tapped from the view, outside any of the engine's own guards.
    panel_.onPlay = [this] { guarded(board_.clock, "Lottery; play", [this] { play(); }); };
    panel_.onClose = [this] { guarded(board_.clock, "Lottery; close", [this] { close(); }); };
}

Lottery::~Lottery()
{
    board_.clock.cancel(endTimer_);
    panel_.onPlay = nullptr;
    panel_.onClose = nullptr;
}

bool Lottery::endPending() const { return board_.clock.pending(endTimer_); }

void Lottery::deal()
{
    waitingData_ = true;
    doubles_ = 0;
    build(nextTower());
    if (waitingFirst_)
        openFirst();
}

int Lottery::nextTower()
{
    bool read = false;
    const int last = engine_.getOption(towerKey, QStringLiteral("0")).toInt(&read);
    // A stored index that is no number, or none of ours, counts as 0.
    const int next = ((read && last >= 0 ? last : 0) + 1) % towerCount;
    engine_.setOption(towerKey, QString::number(next));
    return next;
}

void Lottery::build(int tower)
{
    TileLists& tiles = board_.tiles;
    for (const TowerPiece& piece : towers()[static_cast<std::size_t>(tower)]) {
        const int id = static_cast<int>(tiles.towerHand.size());
        Dom* tile = tiles.make(id, true);
        tile->replace(0, 0, id, true);
        tiles.towerHand.push_back(tile);
        TileBodyDef def;
        def.position = {piece.x, piece.y};
        def.angle = piece.rotation;
        def.scale = piece.scale;
        def.group = def.mask = towerGroup;
        def.touch = TouchGroup::Tower;
        const bool ball = piece.kind != TowerPiece::tile;
        if (ball) {
            def.radius = ballRadius;
            def.weightScale = ballWeight;
            tile->change(board_.sprites.lotteryCounter);
            showCounter(startCount);
            counter_ = tile;
        }
        Body* body = board_.world.addTile(def);
        body->userData = tile;
        tile->userData.body = body;
        tile->setPosition(def.position);
        tile->setScale(piece.scale);
        tile->setRotation(piece.rotation);
        if (piece.kind == TowerPiece::hungBall) {
            board_.world.pin(body, def.position + pinPoint, pinPoint);
            tile->graphicUpdate = [this](Dom&) { checkPin(); };
        }
    }
}

void Lottery::checkPin()
{
    // The solver breaks a pin that bears too much; one pulled out of shape by a strike
    // within a step lets go here.
    if (board_.world.pinned() && board_.world.pinStretch() > pinSlack)
        board_.world.unpin();
}

void Lottery::showCounter(int number)
{
    DImage& image = board_.sprites.lotteryCounter;
    const QRectF badge = board_.art.badgeRegion(number);
    if (!badge.isEmpty())
        image.setRegion(badge);
    image.setVisible(!badge.isEmpty());
}

void Lottery::setFree(int free) { freeThrow_ = free; }

void Lottery::values(const std::vector<TileValue>& values)
{
    pending_.emplace(values.begin(), values.end());
    waitingData_ = false;
    ++arrivals_;
}

void Lottery::keyDown(int keyCode)
{
    if (keyCode != keyRedeal || board_.gameType != lotteryGame || waitingData_ || !pending_
        || static_cast<int>(pending_->size()) != startCount || waitingEnd_)
        return;
    engine_.reset(lotteryGame, 0);
    // The values were handed over for this play, not for the tower they fell on.
    waitingData_ = false;
}

bool Lottery::take(Dom& piece, QPointF finger)
{
    if (waitingEnd_ || dragged2_)
        return false;
    dragged2_ = &piece;
    board_.world.dragStart(piece.userData.body, finger, World::towerDrag);
    return true;
}

void Lottery::move(QPointF finger)
{
    if (dragged2_)
        board_.world.dragMove(finger, World::towerDrag);
}

void Lottery::release(bool revealing)
{
    Dom* piece = dragged2_;
    if (!piece)
        return;
    board_.world.dragEnd(World::towerDrag);
    dragged2_ = nullptr;
    if (revealing)
        reveal(*piece);
    if (pending_ && pending_->empty() && !waitingData_ && !endPending() && !waitingEnd_)
        endTimer_ = board_.clock.after(endDelay, &panel_, [this] { end(); });
}

void Lottery::reveal(Dom& piece)
{
    if (piece.special || piece.opened || waitingData_ || !pending_ || pending_->empty())
        return;
    const TileValue value = pending_->front();
    pending_->pop_front();
    if (value.first == value.second)
        ++doubles_;
    piece.replace(value.first, value.second, piece.id, true);
    piece.open();
    if (board_.host)
        board_.host->onTransition();
    if (!pending_->empty()) {
        showCounter(static_cast<int>(pending_->size()));
        return;
    }
    if (counter_ && counter_->userData.body) {
        if (dragged2_ == counter_)
            dragged2_ = nullptr;
        board_.world.remove(counter_->userData.body);
        counter_->userData.body = nullptr;
    }
    board_.sprites.lotteryCounter.setVisible(false);
}

void Lottery::openFirst()
{
    const QStringList& texts = engine_.lotTexts();
    LotteryPanel::Face face;
    face.title = texts[textTitle];
    face.firstBlock = true;
    face.priceLabel = texts[textPrice];
    face.price = QString::number(currentPrice());
    face.rules = texts[textRules];
    // Each opening fits the rules line anew from its natural width.
    QFont font;
    int size = largestFont;
    double width = 0;
    for (;; --size) {
        font.setPixelSize(size);
        width = QFontMetricsF(font).horizontalAdvance(face.rules);
        if (width <= rulesWidth || size <= smallestFont)
            break;
    }
    face.fontSize = size;
    face.stretch = width > 0 ? rulesWidth / width : 1;
    face.priceLabelY = (textLine - size) / 2 + priceLabelTop;
    face.rulesY = (textLine - size) / 2 + rulesTop;
    for (int row = 1; row <= LotteryPanel::rows; ++row) {
        face.rowLabels.push_back(texts[row]);
        face.rowValues.push_back(QString::number(gains[row]));
        face.rowY.push_back(firstRowY(row));
    }
    face.playLabel = texts[freeThrow_ == 0 ? textPlay : textFree];
    face.closeLabel = texts[textClose];
    panel_.show(face);
    waitingEnd_ = true;
}

void Lottery::play()
{
    panel_.hide();
    const int arrivals = arrivals_;
    if (board_.host)
        board_.host->onClickButtonOkLottery(currentPrice());
    // The host pauses the board when the chips do not cover the price.
    if (!engine_.paused()) {
        if (!waitingFirst_) {
            engine_.reset(lotteryGame, 0);
            if (arrivals_ != arrivals)
                waitingData_ = false;
        } else {
            waitingFirst_ = false;
        }
    }
    waitingEnd_ = false;
}

void Lottery::end()
{
    endTimer_ = 0;
    if (engine_.paused())
        return;
    if (dragged2_) {
        board_.world.dragEnd(World::towerDrag);
        dragged2_ = nullptr;
    }
    const QStringList& texts = engine_.lotTexts();
    const int d = doubles_;
    LotteryPanel::Face face;
    face.result = true;
    face.playLabel = texts[freeThrow_ == 0 ? textPlayAgain : textFree];
    face.closeLabel = texts[textClose];
    for (int row = 1; row <= LotteryPanel::rows; ++row) {
        face.rowLabels.push_back(texts[row]);
        face.rowValues.push_back(QString::number(gains[row]));
        double y = firstRowY(row);
        if (d > 0) {
            const double place = resultRowTop + resultRowStep * (row - 1);
            y = row < d ? place : row == d ? outOfView : place + winBoxRoom;
        }
        face.rowY.push_back(y);
    }
    if (d == 0) {
        face.title = hostText(QStringLiteral("popUpLotteryTextLost"), QStringLiteral("You win nothing"));
        face.loseShown = true;
        face.loseLabel = texts[textFound0];
    } else {
        face.title = winTitle(d);
        face.winShown = true;
        face.winLabel = texts[textYourGain];
        face.winDoubles = texts[d];
        face.winValue = QString::number(gains[d]);
        face.winY = resultRowTop + resultRowStep * (d - 1) + winBoxShift;
    }
    panel_.show(face);
    waitingEnd_ = true;
    if (board_.host)
        board_.host->onLotteryOver(d);
}

QString Lottery::winTitle(int doubles) const
{
    const int gain = gains[doubles];
    QString title = hostText(QStringLiteral("popUpLotteryTextWin"), QStringLiteral("You win _num _chips"));
    const QString word
        = hostText(QStringLiteral("chip") + QString::number(pluralForm(gain)), QStringLiteral("chips"));
    // Each placeholder is filled once, where it first stands.
    const auto fill = [&title](const QString& placeholder, const QString& value) {
        const qsizetype at = title.indexOf(placeholder);
        if (at >= 0)
            title.replace(at, placeholder.size(), value);
    };
    fill(QStringLiteral("_num"), QString::number(gain));
    fill(QStringLiteral("_chips"), word);
    return title;
}

QString Lottery::hostText(const QString& key, const QString& fallback) const
{
    const QString text = board_.host ? board_.host->text(key) : QString();
    return text.isEmpty() ? fallback : text;
}

void Lottery::close()
{
    panel_.hide();
    if (board_.host)
        board_.host->onClickButtonCancelLottery();
    waitingEnd_ = false;
}

void Lottery::pause()
{
    board_.clock.cancel(endTimer_);
    endTimer_ = 0;
    panel_.hide();
    waitingFirst_ = true;
    waitingEnd_ = false;
}

void Lottery::forget()
{
    // The pieces are gone with the deal; a drag of one ended with the world's.
    if (dragged2_)
        board_.world.dragEnd(World::towerDrag);
    dragged2_ = nullptr;
    counter_ = nullptr;
    board_.sprites.lotteryCounter.setVisible(false);
}

} // namespace board
