#pragma once

#include "board/sprites/DImage.h"
#include "board/sprites/Node.h"

#include <array>
#include <cstdint>
#include <memory>

namespace board {

class BoardArt;

/// The placement preview: a translucent tile with white pips where the dragged tile
/// would go. Its twelve pips are made once and only shown, hidden and moved, so a drag
/// over the table makes no image. It has no shadow and keeps the scale of a laid tile.
/// Its fade belongs to the engine, which parks the handle here.
class DomGhost : public Node {
public:
    static constexpr int pipCount = 12;

    struct UserData {
        /// 0 while no fade runs.
        std::uint64_t tween = 0;
        /// The alpha the running fade ends at.
        double tweenEnd = 0;
    };

    /// Made on root, transparent and without pips.
    DomGhost(const BoardArt& art, Node& root);
    DomGhost(const DomGhost&) = delete;
    DomGhost& operator=(const DomGhost&) = delete;

    /// Shows the pips of n1 on the upper half and those of n2 on the lower one. A value
    /// outside 0 to 6 is the caller's fault and changes nothing.
    void setup(int n1, int n2);
    /// Moves into container at the same coordinates.
    void setParent(Node& container) { container.addChild(this); }

    int n1() const { return n1_; }
    int n2() const { return n2_; }
    int shownPips() const;
    const DImage& pip(int index) const { return *pips_.at(index); }

    UserData userData;

private:
    void showDots(int value, double centreY, int first);

    std::unique_ptr<DImage> image_;
    std::array<std::unique_ptr<DImage>, pipCount> pips_;
    int n1_ = 0;
    int n2_ = 0;
};

} // namespace board
