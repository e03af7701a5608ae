#pragma once

#include "StageScript.h"

/// A board of the mini-games played to one named moment: "lottery" (a tower standing
/// behind the first panel), "lotteryResult", "single" (the stake panel over the
/// falling boneyard), "singlePlaying" (a game under way) or "singleResult". It also
/// hands the board's two panels to the sheet, which lays them over the board.
class MiniGameStageScript : public StageScript {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(board::SinglePanel* singlePanel READ singlePanel CONSTANT)
    Q_PROPERTY(board::LotteryPanel* lotteryPanel READ lotteryPanel CONSTANT)
public:
    explicit MiniGameStageScript(QObject* parent = nullptr);

    board::SinglePanel* singlePanel() { return engine_.singlePanel(); }
    board::LotteryPanel* lotteryPanel() { return engine_.lotteryPanel(); }

private:
    Moments moments() override;
    void playLottery();
    void playLotteryResult();
    void playSingle();
    void playSinglePlaying();
    void playSingleResult();

    void openLottery();
    void openSingle();
};
