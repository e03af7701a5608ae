#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <vector>

namespace board {

/// One element of the board's display tree: a container with a place, a turn, a scale
/// and an alpha in its parent, and at most one image of its own, a region of the
/// board's atlas. A node does not own its children: whoever made a node destroys it,
/// and a destroyed node leaves its parent and lets its children go. The tree's root
/// keeps one flag that every change raises, so the view redraws only what changed.
class Node {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    double x() const { return x_; }
    double y() const { return y_; }
    QPointF position() const { return {x_, y_}; }
    void setX(double x);
    void setY(double y);
    void setPosition(QPointF position);
    /// Radians, clockwise on screen.
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double scale);
    void setScale(double scaleX, double scaleY);
    /// The point of the node's own space that sits at its position and about which it
    /// turns and scales.
    QPointF pivot() const { return pivot_; }
    void setPivot(QPointF pivot);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// The node's image: region in atlas pixels, drawn with its top left corner at
    /// offset and region's size times subScale, in the node's own units.
    void setImage(const QRectF& region, double subScale, QPointF offset = {});
    void clearImage();
    bool hasImage() const { return hasImage_; }
    QRectF region() const { return region_; }
    double subScale() const { return subScale_; }
    /// Where the image lies in the node's own units.
    QRectF imageRect() const;

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Puts child on top of the others, taking it from its former parent.
    void addChild(Node* child);
    /// Puts child at index in the stacking order (0 is the bottom); an index past
    /// the end puts it on top.
    void addChildAt(Node* child, int index);
    void removeChild(Node* child);
    /// -1 when child is not one of this node's.
    int childIndex(const Node* child) const;
    void setChildIndex(Node* child, int index);

    /// From the node's own units to its parent's.
    QTransform transform() const;
    /// From the node's own units to the root's.
    QTransform sceneTransform() const;
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;
    /// The box around the node's image and those of its visible descendants, in the
    /// units of space (the root's when null). Empty when nothing is drawn.
    QRectF bounds(const Node* space = nullptr) const;
    double sceneAlpha() const;
    bool sceneVisible() const;

    /// Raised by any change below the root; the view lowers it when it has drawn.
    bool dirty() const { return root()->dirty_; }
    void clearDirty() { root()->dirty_ = false; }

private:
    Node* root() const;
    void changed();
    void unite(QRectF& box, const QTransform& toSpace) const;

    double x_ = 0;
    double y_ = 0;
    double rotation_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    QPointF pivot_;
    double alpha_ = 1;
    bool visible_ = true;
    bool hasImage_ = false;
    QRectF region_;
    double subScale_ = 1;
    QPointF imageOffset_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    mutable bool dirty_ = true;
};

} // namespace board
