#pragma once

#include "Scene.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>

#include <functional>

class QSocketNotifier;

/// Plays the client in its window from standard input: one command a line, answered
/// with exactly one JSON line on standard output, {"ok": true, ...} or {"ok": false,
/// "error": "..."}. Commands run one after another; a command that waits polls the
/// scene on real time until it is satisfied or ten seconds have passed. The end of the
/// input ends the client as "quit" does. It owns nothing of the client.
///
///   wait PATH | gone PATH        an item is shown / none is
///   tap PATH                     shown, enabled and at rest: scrolled to, pressed, released
///   key Enter | key Escape       a key
///   type TEXT                    the text as key strokes
///   drag X1 Y1 X2 Y2             press, moves over some frames, release (window pixels)
///   texts PATH                   "texts": the visible texts under the item
///   board                        what a player sees of the shown board, in window pixels
///   shot FILE                    the window as a PNG
///   quit
///
/// Until a board is shown and under way, "board" answers "no board".
class Driver : public QObject {
    Q_OBJECT
public:
    static constexpr auto patience = std::chrono::seconds(10);
    static constexpr auto pollEvery = std::chrono::milliseconds(20);
    /// Polls in a row with the same pose, after which an item is at rest.
    static constexpr int restPolls = 3;
    static constexpr int dragSteps = 10;
    static constexpr auto frame = std::chrono::milliseconds(16);

    explicit Driver(QQuickWindow* window, QObject* parent = nullptr);

private:
    void readInput();
    void next();
    void run(const QString& line);
    void answer(QJsonObject reply);
    void fail(const QString& error);
    /// Calls then as soon as ready() is true, or fails with timeout after the patience.
    void until(std::function<bool()> ready, std::function<void()> then, QString timeout);

    QList<QQuickItem*> find(const QString& path) const;
    /// True once the item at path is shown, enabled and still for a few polls.
    bool tappable(const QString& path);
    void tap(const QString& path);
    void drag(const QStringList& numbers);
    void key(const QString& name);
    void type(const QString& text);
    void board();
    void shot(const QString& file);
    void quit();

    QPointer<QQuickWindow> window_;
    QSocketNotifier* input_ = nullptr;
    QByteArray buffer_;
    QStringList lines_;
    bool busy_ = false;
    bool inputEnded_ = false;
    bool quitting_ = false;

    QTimer poll_;
    QElapsedTimer waited_;
    std::function<bool()> ready_;
    std::function<void()> then_;
    QString timeout_;

    QPointer<QQuickItem> candidate_;
    scene::Pose lastPose_;
    int stillPolls_ = 0;
};
