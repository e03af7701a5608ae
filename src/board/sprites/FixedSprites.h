#pragma once

#include "board/sprites/DImage.h"
#include "board/sprites/DomGhost.h"
#include "board/sprites/ExitButton.h"
#include "board/sprites/Node.h"
#include "board/sprites/Particles.h"

namespace board {

class BoardArt;

/// The sprites a board has for its whole life, built once from the art and stacked on
/// the root from the bottom in the order of the members below (the lottery counter
/// and the arrow are made but not placed). Tiles come and go between them; what moves,
/// shows or hides these sprites is the engine's.
struct FixedSprites {
    FixedSprites(const BoardArt& art, Node& root);
    FixedSprites(const FixedSprites&) = delete;
    FixedSprites& operator=(const FixedSprites&) = delete;

    /// The boneyard counter shows number (1 to 14) and turns visible; any other number
    /// hides it.
    void showCount(int number);

    DImage background;
    DImage logo;
    ExitButton exitButton;
    /// The container of the laid tiles; the placement preview is its first child.
    Node field;
    DomGhost ghost;
    /// The hand panels, each a container with the panel's image; hidden.
    Node opPanel;
    DImage opPanelImage;
    Node myPanel;
    DImage myPanelImage;
    /// Scales about its middle; its image is hidden until it shows a number.
    Node counter;
    DImage counterImage;
    Particles hintSparkle;
    Particles turnIndicator;
    /// Shown by the lottery's counter ball through `Dom::change`.
    DImage lotteryCounter;
    /// The boneyard hint's arrow, at its upper line.
    DImage arrow;

private:
    const BoardArt& art_;
};

} // namespace board
