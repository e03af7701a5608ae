#pragma once

#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <optional>

class QQuickItem;

/// How the driver sees the scene of a window: items found by their path of object
/// names, and what a person could tell of them (shown, where, at rest).
namespace scene {

/// Every item at the end of path, from root: each name is an objectName anywhere below
/// the item of the name before it, and a number after the first name is a row of the
/// list before it. Rows that a view has not made yet are scrolled to first.
QList<QQuickItem*> find(QQuickItem* root, const QStringList& path);

/// Visible, not fully transparent, and on the window (or inside a scrolling area).
bool shown(const QQuickItem* item);
/// The first of the items that is shown, or none.
QQuickItem* firstShown(const QList<QQuickItem*>& items);

/// Where the item is drawn in the window, with its opacity and scale: a pose that
/// does not change from one frame to the next is at rest.
struct Pose {
    QRectF rect;
    double opacity = 0;
    bool scrolling = false;
    bool operator==(const Pose&) const = default;
};
Pose pose(const QQuickItem* item);

/// Moves every scrolling area around the item so that the item is inside it; true when
/// anything moved.
bool scrollIntoView(QQuickItem* item);

/// The texts of the visible text items at and below item, in the order of the tree.
QStringList texts(const QQuickItem* item);

/// What a player sees of the first shown board at or below root, every point in the
/// window's pixels: "hand", "boneyard", "tower", "chain", "ends", "myTurn", "pulling",
/// "still". None when no board is shown or none is under way.
std::optional<QJsonObject> board(QQuickItem* root);

} // namespace scene
