#pragma once

#include "board/sprites/DImage.h"
#include "board/sprites/Node.h"

#include <memory>

namespace board {

class BoardArt;

/// The exit button: its up and pressed images, one size in both states, and the rule
/// of a tap: it triggers when a touch that began on it ends on it. What a trigger does
/// is the engine's.
class ExitButton : public Node {
public:
    explicit ExitButton(const BoardArt& art);
    ExitButton(const ExitButton&) = delete;
    ExitButton& operator=(const ExitButton&) = delete;

    /// A point of the board on the shown button.
    bool contains(QPointF point) const;
    /// A touch begins: true when it took the button, which then shows pressed.
    bool press(QPointF point);
    /// The touch moves: the button shows pressed only while the finger is on it.
    void move(QPointF point);
    /// The touch ends: true when the button triggers.
    bool release(QPointF point);
    /// The touch was taken away, or the button hidden.
    void cancel();
    bool pressed() const { return down_->visible(); }

private:
    std::unique_ptr<DImage> up_;
    std::unique_ptr<DImage> down_;
    bool tracking_ = false;
};

} // namespace board
