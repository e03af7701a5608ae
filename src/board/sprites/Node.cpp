/*
 * Implements a tree of sprites in which each node places its children. Setters store a new value
 * and mark the root dirty, so one flag stands for the whole tree. Parent and child links are plain
 * pointers without ownership, kept in step by addChildAt, removeChild and the destructor. Scene
 * geometry is computed on demand by combining transforms up to the root.
 */
#include "board/sprites/Node.h"

#include <algorithm>
#include <cmath>

namespace board {

// Children are not deleted but become roots of their own. Clearing their parent_ keeps their
// destructors from calling into this destroyed node.
Node::~Node()
{
    if (parent_)
        parent_->removeChild(this);
    for (Node* child : children_)
        child->parent_ = nullptr;
}

void Node::changed() { root()->dirty_ = true; }

Node* Node::root() const
{
    const Node* node = this;
    while (node->parent_)
        node = node->parent_;
    return const_cast<Node*>(node);
}

void Node::setX(double x)
{
    // Setting an equal value does not mark the tree dirty.
    if (x_ != x) {
        x_ = x;
        changed();
    }
}

void Node::setY(double y)
{
    if (y_ != y) {
        y_ = y;
        changed();
    }
}

void Node::setPosition(QPointF position)
{
    setX(position.x());
    setY(position.y());
}

void Node::setRotation(double radians)
{
    if (rotation_ != radians) {
        rotation_ = radians;
        changed();
    }
}

void Node::setScale(double scale) { setScale(scale, scale); }

void Node::setScale(double scaleX, double scaleY)
{
    if (scaleX_ != scaleX || scaleY_ != scaleY) {
        scaleX_ = scaleX;
        scaleY_ = scaleY;
        changed();
    }
}

void Node::setPivot(QPointF pivot)
{
    if (pivot_ != pivot) {
        pivot_ = pivot;
        changed();
    }
}

void Node::setAlpha(double alpha)
{
    if (alpha_ != alpha) {
        alpha_ = alpha;
        changed();
    }
}

void Node::setVisible(bool visible)
{
    if (visible_ != visible) {
        visible_ = visible;
        changed();
    }
}

void Node::setImage(const QRectF& region, double subScale, QPointF offset)
{
    hasImage_ = true;
    region_ = region;
    subScale_ = subScale;
    imageOffset_ = offset;
    changed();
}

void Node::clearImage()
{
    if (hasImage_) {
        hasImage_ = false;
        changed();
    }
}

QRectF Node::imageRect() const
{
    if (!hasImage_)
        return {};
    // In local units, before the node's own scale: a region of 80 by 40 at subScale 0.5 gives 40
    // by 20.
    return {imageOffset_, region_.size() * subScale_};
}

void Node::addChild(Node* child) { addChildAt(child, numChildren()); }

void Node::addChildAt(Node* child, int index)
{
    // child must not be an ancestor of this node, since root() stops only at a node without a
    // parent.
    if (!child || child == this)
        return;
    // Detaching comes before the clamp because child may already be here: moving A to index 3 in
    // A, B, C leaves two children, so 3 becomes 2 and A ends last.
    if (child->parent_)
        child->parent_->removeChild(child);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    // The child's flag belonged to its own tree; this tree now draws it.
    child->dirty_ = false;
    changed();
}

void Node::removeChild(Node* child)
{
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    children_.erase(it);
    child->parent_ = nullptr;
    // The removed child is now the root of its own tree, so its flag counts again and starts set.
    child->dirty_ = true;
    changed();
}

int Node::childIndex(const Node* child) const
{
    const auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void Node::setChildIndex(Node* child, int index)
{
    if (childIndex(child) < 0)
        return;
    children_.erase(std::find(children_.begin(), children_.end(), child));
    // The index counts among the children left after the erase.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    changed();
}

// The pivot is the local point that lands on (x, y). At (100, 50) with scale 2, pivot (10, 0) and
// no turn, local (15, 0) maps to (110, 50).
QTransform Node::transform() const
{
    // Qt's matrices apply the last call first: pivot, then scale, turn and place.
    QTransform t;
    t.translate(x_, y_);
    t.rotateRadians(rotation_);
    t.scale(scaleX_, scaleY_);
    t.translate(-pivot_.x(), -pivot_.y());
    return t;
}

QTransform Node::sceneTransform() const
{
    QTransform t = transform();
    // In Qt's products the left factor acts first, so each parent is multiplied on the right.
    for (const Node* node = parent_; node; node = node->parent_)
        t *= node->transform();
    return t;
}

QPointF Node::localToGlobal(QPointF point) const { return sceneTransform().map(point); }

// With a scale of 0 on the way up there is no inverse; Qt then returns the identity and the point
// comes back unchanged.
QPointF Node::globalToLocal(QPointF point) const { return sceneTransform().inverted().map(point); }

void Node::unite(QRectF& box, const QTransform& toSpace) const
{
    if (hasImage_) {
        const QRectF mapped = toSpace.mapRect(imageRect());
        box = box.isNull() ? mapped : box.united(mapped);
    }
    for (const Node* child : children_) {
        // A hidden child drops out with its whole subtree.
        if (child->visible_)
            child->unite(box, child->transform() * toSpace);
    }
}

QRectF Node::bounds(const Node* space) const
{
    // Maps up to the scene, then down into space when one is given. A node without any image to
    // show yields a null box.
    QTransform toSpace = sceneTransform();
    if (space)
        toSpace *= space->sceneTransform().inverted();
    QRectF box;
    unite(box, toSpace);
    return box;
}

double Node::sceneAlpha() const
{
    double alpha = alpha_;
    for (const Node* node = parent_; node; node = node->parent_)
        alpha *= node->alpha_;
    return alpha;
}

bool Node::sceneVisible() const
{
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_)
            return false;
    }
    return true;
}

} // namespace board
