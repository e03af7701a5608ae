#pragma once

#include "StageScript.h"

#include <vector>

/// A board played to one named moment of a match: "deal", "drag", "chain",
/// "hintTile", "hintPot" or "fullHand". It reaches no server: every reply is scripted.
class BoardStageScript : public StageScript {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BoardStageScript(QObject* parent = nullptr);

private:
    Moments moments() override;
    void playDeal();
    void playDrag();
    void playChain();
    void playHintTile();
    void playHintPot();
    void playFullHand();

    /// A new deal with my hand; frames until the intro is over and the hands rest.
    void deal(const std::vector<board::TileValue>& hand, const QString& state);
    /// Frames until the board takes the next call of the server.
    void untilReady();
    /// Picks my tile of slot from the hand and moves it to the point over a few frames.
    void drag(int slot, QPointF to, bool release);
};
