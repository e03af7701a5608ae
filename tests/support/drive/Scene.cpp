/*
 * Reads a Qt Quick item tree the way a user would see it, and moves scrolling areas where needed.
 * A path is resolved by walk(), which alternates between named descendants and numbered rows; the
 * items found are then judged by visibility, opacity and place in the window. Private Qt types are
 * recognised by class name through inherits(), and their properties and methods are reached by
 * name. Finding an item can itself change the scene, because asking a view for a distant row
 * scrolls it. Board positions come from a snapshot of the stage and are converted to window
 * pixels.
 */
#include "Scene.h"

#include "board/Snapshot.h"
#include "board/Stage.h"
#include "board/view/BoardItem.h"

#include <QJsonArray>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

bool isFlickable(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

QQuickItem* invokeItem(QQuickItem* on, const char* method, int index)
{
    QQuickItem* found = nullptr;
    // The method is looked up first, so that a type without it gives null instead of a failed call
    // with a warning.
    if (on->metaObject()->indexOfMethod(QByteArray(method) + "(int)") < 0)
        return nullptr;
    QMetaObject::invokeMethod(on, method, Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, index));
    return found;
}

/// The first item below from, itself included, that makes rows.
QQuickItem* rowMaker(QQuickItem* from)
{
    // The search goes depth first, so a path may name a wrapper around the list and not the list
    // itself.
    if (from->inherits("QQuickItemView") || from->inherits("QQuickRepeater"))
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* maker = rowMaker(child))
            return maker;
    }
    return nullptr;
}

QQuickItem* row(QQuickItem* list, int index)
{
    // A row is found in one of three ways: by asking a repeater, by asking a view, or, where
    // neither exists below the item, by taking its direct child of that number. Numbers start at
    // 0, and one out of range gives null.
    QQuickItem* maker = rowMaker(list);
    if (!maker) {
        const QList<QQuickItem*> children = list->childItems();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    if (maker->inherits("QQuickRepeater"))
        return invokeItem(maker, "itemAt", index);
    if (QQuickItem* made = invokeItem(maker, "itemAtIndex", index))
        return made;
    if (index < 0 || index >= maker->property("count").toInt())
        return nullptr;
    // A view makes only the rows near its visible part.
    constexpr int containMode = 4; // ItemView.Contain
    // The view is moved just far enough to contain the row, which makes it create the item, and is
    // then asked a second time.
    QMetaObject::invokeMethod(maker, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, containMode));
    return invokeItem(maker, "itemAtIndex", index);
}

void named(QQuickItem* from, const QString& name, QList<QQuickItem*>& out)
{
    for (QQuickItem* child : from->childItems()) {
        if (child->objectName() == name)
            out << child;
        // The search goes on below a match too, so items of the same name nested in each other are
        // all found, the outer one first.
        named(child, name, out);
    }
}

void walk(QQuickItem* from, const QStringList& path, int depth, QList<QQuickItem*>& out)
{
    if (depth == path.size()) {
        // Nested matches can lead to the same item twice: for "a/b" with one "a" inside another, a
        // "b" in the inner one is reached from both.
        if (!out.contains(from))
            out << from;
        return;
    }
    bool isIndex = false;
    const int index = path[depth].toInt(&isIndex);
    // In "list/2/title" the 2 is a row. A number at the very start has no list before it and is
    // taken as an object name.
    if (isIndex && depth > 0) {
        if (QQuickItem* r = row(from, index))
            walk(r, path, depth + 1, out);
        return;
    }
    QList<QQuickItem*> matches;
    named(from, path[depth], matches);
    for (QQuickItem* m : matches)
        walk(m, path, depth + 1, out);
}

double effectiveOpacity(const QQuickItem* item)
{
    // Opacity multiplies down the tree: 0.5 inside 0.5 is drawn at 0.25, and a single ancestor at
    // 0 hides everything below it.
    double opacity = 1;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    return opacity;
}

bool insideScroller(const QQuickItem* item)
{
    for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem()) {
        if (isFlickable(i))
            return true;
    }
    return false;
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// The shift along one axis that brings [low, high] inside [0, extent].
double shiftInto(double low, double high, double extent)
{
    // A range too long to fit is aligned by its low edge. In an extent of 100, [120, 150] gives
    // 50, [-10, 20] gives -10, and [20, 140] gives 20.
    if (high - low > extent || low < 0)
        return low;
    if (high > extent)
        return high - extent;
    return 0;
}

void boardItems(QQuickItem* from, QList<QQuickItem*>& out)
{
    if (qobject_cast<board::BoardItem*>(from))
        out << from;
    for (QQuickItem* child : from->childItems())
        boardItems(child, out);
}

QJsonArray pair(std::pair<int, int> values) { return {values.first, values.second}; }

QJsonObject tileEntry(const board::BoardItem& item, const board::Snapshot::Tile& tile, bool withValues)
{
    // Whole pixels, as the driver's drag takes them.
    const QPoint at = item.toWindow(tile.position).toPoint();
    QJsonObject out{{"x", at.x()}, {"y", at.y()}};
    // Null marks a tile whose values the snapshot does not hold; without withValues the key is
    // left out altogether, as for the boneyard.
    if (withValues)
        out.insert("tile", tile.values ? QJsonValue(pair(*tile.values)) : QJsonValue(QJsonValue::Null));
    return out;
}

QJsonArray tileList(
    const board::BoardItem& item, const std::vector<board::Snapshot::Tile>& list, bool withValues)
{
    QJsonArray out;
    for (const auto& tile : list)
        out.append(tileEntry(item, tile, withValues));
    return out;
}

QJsonObject point(const board::BoardItem& item, QPointF boardPoint)
{
    const QPoint at = item.toWindow(boardPoint).toPoint();
    return {{"x", at.x()}, {"y", at.y()}};
}

void collectTexts(const QQuickItem* item, QStringList& out)
{
    // Returning here skips the whole subtree, so a text under a hidden parent is not read even if
    // its own opacity is 1.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // A text that only repeats another, as a label's drop does, is not read twice.
    const bool echo = item->property("echo").toBool();
    if (!echo
        && (item->inherits("QQuickText") || item->inherits("QQuickTextInput")
            || item->inherits("QQuickTextEdit"))) {
        // A password field shows its mask, never what was typed.
        const bool masked = item->property("echoMode").isValid() && item->property("echoMode").toInt() != 0;
        // Items without an echoMode property, such as plain texts, count as unmasked; mode 0 is
        // the normal, readable one.
        const QString text = item->property(masked ? "displayText" : "text").toString();
        if (!text.isEmpty())
            out << text;
    }
    for (const QQuickItem* child : item->childItems())
        collectTexts(child, out);
}

} // namespace

namespace scene {

QList<QQuickItem*> find(QQuickItem* root, const QStringList& path)
{
    QList<QQuickItem*> out;
    if (root && !path.isEmpty())
        walk(root, path, 0, out);
    return out;
}

bool shown(const QQuickItem* item)
{
    if (!item || !item->window() || !item->isVisible() || effectiveOpacity(item) <= 0)
        return false;
    // An item scrolled out of sight still counts, since tapping can bring it into view. Visibility
    // and opacity have been checked by then.
    if (insideScroller(item))
        return true;
    const QRectF onWindow(QPointF(0, 0), item->window()->size());
    const QRectF r = sceneRect(item);
    // A zero-size item still counts where it stands.
    return r.isEmpty() ? onWindow.contains(r.topLeft()) : onWindow.intersects(r);
}

QQuickItem* firstShown(const QList<QQuickItem*>& items)
{
    const auto it = std::find_if(items.begin(), items.end(), [](QQuickItem* i) { return shown(i); });
    return it == items.end() ? nullptr : *it;
}

Pose pose(const QQuickItem* item)
{
    Pose p{sceneRect(item), effectiveOpacity(item), false};
    for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem()) {
        // A list in motion is flagged even when two polls happen to see the item in the same
        // place.
        if (isFlickable(i) && (i->property("moving").toBool() || i->property("flicking").toBool()))
            p.scrolling = true;
    }
    return p;
}

bool scrollIntoView(QQuickItem* item)
{
    bool moved = false;
    // Areas are handled from the innermost outwards, and the item's place is measured again for
    // each, so an outer area sees where the inner one has put it.
    for (QQuickItem* f = item->parentItem(); f; f = f->parentItem()) {
        if (!isFlickable(f))
            continue;
        const QRectF r = item->mapRectToItem(f, QRectF(0, 0, item->width(), item->height()));
        const double dx = shiftInto(r.left(), r.right(), f->width());
        const double dy = shiftInto(r.top(), r.bottom(), f->height());
        // Differences under half a pixel are taken as rounding and not worth a scroll.
        if (std::abs(dx) < 0.5 && std::abs(dy) < 0.5)
            continue;
        // Keeps the position inside the content, whose origin need not be 0 in a view. With origin
        // 0, content 500 high and an area of 200, the limit is 300, so 350 becomes 300. Content
        // smaller than the area stays at its origin.
        const auto clamp = [f](const char* origin, const char* content, double size, double value) {
            const double low = f->property(origin).toDouble();
            const double high = low + std::max(0.0, f->property(content).toDouble() - size);
            return std::clamp(value, low, high);
        };
        // Raising contentX moves the content left, so an item 50 too far right needs 50 added.
        f->setProperty("contentX",
            clamp("originX", "contentWidth", f->width(), f->property("contentX").toDouble() + dx));
        f->setProperty("contentY",
            clamp("originY", "contentHeight", f->height(), f->property("contentY").toDouble() + dy));
        moved = true;
    }
    return moved;
}

QStringList texts(const QQuickItem* item)
{
    QStringList out;
    if (item)
        collectTexts(item, out);
    return out;
}

std::optional<QJsonObject> board(QQuickItem* root)
{
    QList<QQuickItem*> found;
    if (root)
        boardItems(root, found);
    // Only the first shown board is asked; if it has no stage or gives no snapshot, later ones are
    // not tried.
    const auto* item = qobject_cast<board::BoardItem*>(firstShown(found));
    board::Snapshot seen;
    if (!item || !item->stage() || !item->stage()->snapshot(seen))
        return std::nullopt;
    QJsonArray chain;
    // The chain is given as values alone; for positions there are only its two ends, below.
    for (const auto& values : seen.chain)
        chain.append(pair(values));
    return QJsonObject{
        {"hand", tileList(*item, seen.hand, true)},
        {"boneyard", tileList(*item, seen.boneyard, false)},
        {"tower", tileList(*item, seen.tower, true)},
        {"chain", chain},
        {"ends", QJsonObject{{"left", point(*item, seen.leftEnd)}, {"right", point(*item, seen.rightEnd)}}},
        {"myTurn", seen.myTurn},
        {"pulling", seen.pulling},
        {"still", seen.still},
    };
}

} // namespace scene
