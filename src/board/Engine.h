#pragma once

#include "board/Stage.h"
#include "board/lottery/LotteryPanel.h"
#include "board/match/Records.h"
#include "board/single/SavedSingle.h"
#include "board/single/SinglePanel.h"
#include "platform/Clock.h"

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

class Store;
class TweenSet;

namespace board {

class BoardHost;
class Chain;
class Lottery;
struct EngineParts;

/// The board as its host sees it: the operations the game screen calls, the callbacks
/// it gets back, and the face the view draws. It owns the board's parts and hands each
/// call to the part it belongs to: the match flow, touch input, the frame step and
/// camera, the hints, the chain and the world. It keeps what all modes share: the mode,
/// the paused state, the overlay texts and the store of options. It never talks to the
/// server and knows nothing of players or chips.
class Engine : public QObject, public Stage {
    Q_OBJECT
    /// The single game's panel, for the view's layer of text over the board.
    Q_PROPERTY(board::SinglePanel* singlePanel READ singlePanel CONSTANT)
    /// The lottery's panel, for the same layer.
    Q_PROPERTY(board::LotteryPanel* lotteryPanel READ lotteryPanel CONSTANT)
public:
    static constexpr int textCount = 24;

    /// The options are kept in dataDir; an empty one keeps them in memory only. host may
    /// be null: the board then reports to nobody.
    Engine(Clock& clock, BoardHost* host, QString dataDir, QObject* parent = nullptr);
    ~Engine() override;

    // What the view needs.
    void setUp(int factor) override;
    bool isSetUp() const override;
    const Node& root() const override;
    const QImage& atlas() const override;
    void frame() override;
    bool animating() const override;
    void touchBegin(QPointF point) override;
    void touchMove(QPointF point) override;
    void touchEnd(QPointF point) override;
    void touchCancel() override;
    void keyDown(int keyCode) override;
    bool snapshot(Snapshot& out) const override;
    /// The laid chain, for checks of its layout; null before set-up.
    const Chain* chain() const;
    /// The lottery's state, for checks of its tower; null before set-up.
    const Lottery* lotteryState() const;
    /// From the chain's own units to the board's, as the camera has it now.
    QTransform fieldToBoard() const;
    /// Where the host wants the board on its screen, read once at set-up.
    QRectF viewport() const { return viewport_; }

    // The host's operations.
    void reset(int type, std::int32_t seed);
    void stored(const SavedMatch& saved);
    void tiles(const std::vector<TileValue>& values);
    void state(const QString& playerState);
    void state2(const QString& playerState) { state(playerState); }
    void pull(int index, const QString& playerState);
    void put(const OpponentTile& tile, bool left, const QString& playerState,
        const std::optional<std::vector<TileValue>>& pulledTiles = std::nullopt);
    void opponentHand(const std::vector<TileValue>& values);
    void placeBack();
    void finish();
    void pause();

    // The lottery.
    /// 0: the next play is paid; any other value: it is free.
    void lotteryFree(int free);
    /// The seven values of the current tower, front first.
    void lottery(const std::vector<TileValue>& values);
    void lotteryCancel();
    LotteryPanel* lotteryPanel() { return &lotteryPanel_; }

    // The single game.
    void singleConfig(const std::vector<int>& stakes);
    void singleConfig2(const std::vector<double>& multipliers);
    void singleRestore(const SavedSingle& saved);
    void singleHand(const std::vector<TileValue>& values);
    void single(const std::vector<TileValue>& values);
    void finishSingle(int result, int money);
    /// The play action without a tap, as a replay makes it.
    void singleOk();
    void singleCancel();
    SinglePanel* singlePanel() { return &singlePanel_; }

    bool waiting() const;
    bool paused() const { return paused_; }
    int gameType() const;

    /// Selects the overlay texts of a language, read from the host once per run.
    void language(const QString& localeStr);
    const QStringList& lotTexts() const { return lotTexts_; }
    static const QStringList& lotTextsEn();
    static const QStringList& lotTextsNodes();

    /// The store of options: a key without a value reads as its default, which is
    /// written at once.
    QString getOption(const QString& key, const QString& fallback);
    void setOption(const QString& key, const QString& value);

private:
    void clear();
    void startDeal(int type, std::int32_t seed);
    void exitGame();
    Store& options();

    Clock& clock_;
    BoardHost* host_;
    QString dataDir_;
    std::unique_ptr<TweenSet> tweens_;
    std::unique_ptr<EngineParts> parts_;
    std::unique_ptr<Store> options_;
    QRectF viewport_{0, 0, 730, 538};
    bool paused_ = true;
    bool attached_ = false;
    bool exitPressed_ = false;
    QString currentLang_;
    QStringList lotTexts_;
    QHash<QString, QStringList> lotTextsLocals_;
    SinglePanel singlePanel_;
    LotteryPanel lotteryPanel_;
};

} // namespace board
