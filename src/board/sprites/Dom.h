#pragma once

#include "board/sprites/DImage.h"
#include "board/sprites/DomUserData.h"
#include "board/sprites/Node.h"

#include <functional>
#include <memory>
#include <vector>

namespace board {

class BoardArt;

/// One tile on the board: a face sprite (the face, the back or a foreign image, with
/// the pips) and a shadow sprite beside it in the same container, moved, turned and
/// scaled together. Owns its face or back image, its shadow and its pips; a foreign
/// image given by `change` stays its owner's. Its body, tween and slot belong to the
/// engine, which only parks them in `userData`.
///
/// A value outside 0 to 6 is the caller's fault: a debug build stops on it, a release
/// build leaves the tile as it was.
class Dom {
public:
    /// Distance of each half's centre from the tile's centre, and step between pips.
    static constexpr double DC = 29;
    static constexpr double DS = 15;

    /// Made face down when hidden, else face up with its pips; the shadow goes just
    /// above the background and the logo, the face on top.
    Dom(const BoardArt& art, Node& root, int n1 = 0, int n2 = 0, int id = 0, bool hidden = false);
    ~Dom();
    Dom(const Dom&) = delete;
    Dom& operator=(const Dom&) = delete;

    /// Face up: the face replaces the back and the pips of n1 and n2 are drawn.
    void open();
    /// New values and id; the pips follow unless hidden or the tile lies face down;
    /// the face or back stays.
    void replace(int n1, int n2, int id, bool hidden);
    /// Shows image, centred, instead of the face, without shadow.
    void change(DImage& image);
    /// Takes both sprites off their container and lets go of every image. A disposed
    /// tile is not used again.
    void dispose();
    bool disposed() const { return disposed_; }

    double x() const { return face_.x(); }
    double y() const { return face_.y(); }
    QPointF position() const { return face_.position(); }
    double scale() const { return face_.scaleX(); }
    /// Radians, clockwise on screen.
    double rotation() const { return face_.rotation(); }
    void setX(double x);
    void setY(double y);
    void setPosition(QPointF position);
    void setScale(double scale);
    /// Turns both sprites; the shadow stays to the lower right and the pips upright.
    void setRotation(double radians);

    /// Moves the tile into container keeping its place and size on screen; its slot
    /// becomes its new position.
    void setParent(Node& container);
    Node& container() const { return *root_; }
    /// Distance from the slot.
    double radius() const;
    /// The face sprite's box in space's units.
    QRectF getBounds(const Node& space) const;
    /// Puts the shadow at index in the container's stacking order and the face on top.
    void goUp(int index = 0);

    const Node& faceSprite() const { return face_; }
    const Node& backSprite() const { return back_; }
    /// The pips shown, n1's first.
    const std::vector<std::unique_ptr<DImage>>& pips() const { return pips_; }

    int n1 = 0;
    int n2 = 0;
    int id = 0;
    bool opened = false;
    bool special = false;
    /// Runs after each frame's update of the tile from its body.
    std::function<void(Dom&)> graphicUpdate;
    DomUserData userData;

private:
    void showImage(const QString& piece);
    void clearPips();
    void makeDots(int value, double centreY);

    const BoardArt& art_;
    Node* root_;
    Node back_;
    Node face_;
    std::unique_ptr<DImage> image_;
    std::unique_ptr<DImage> shadow_;
    std::vector<std::unique_ptr<DImage>> pips_;
    DImage* foreign_ = nullptr;
    bool disposed_ = false;
};

} // namespace board
