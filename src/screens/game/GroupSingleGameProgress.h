#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The single game's progress bar as the game screen shows it: the height of its fill
/// for the running score, and one row a step, highest first, each as tall as its share
/// of the bar. It follows the score and the steps of SSingleGame, which owns them; the
/// fill's animation is the view's.
class GroupSingleGameProgress : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int fillHeight READ fillHeight NOTIFY changed)
    /// Rows of {label, height, reached}, the highest step first.
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
public:
    static constexpr int barHeight = 450; // pixels
    /// The fill starts this far below the score's own height, and never shows shorter.
    static constexpr int fillInset = 18; // pixels
    static constexpr int shortestFill = 16; // pixels

    using QObject::QObject;

    /// Starts following the single game, once its service has been made in its place.
    void attach();

    int fillHeight() const { return fillHeight_; }
    QVariantList steps() const { return steps_; }
    /// Reads the score and the steps again.
    void update();

signals:
    void changed();

private:
    int fillHeight_ = shortestFill;
    QVariantList steps_;
};
