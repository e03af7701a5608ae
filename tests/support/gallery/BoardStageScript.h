#pragma once

#include "board/BoardHost.h"
#include "board/Engine.h"
#include "platform/Clock.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <chrono>
#include <functional>

/// A board for a gallery sheet, played to one named moment of a match and then held
/// still: "deal", "drag", "chain", "hintTile", "hintPot" or "fullHand". It owns the board, a clock
/// of its own that only it moves, and a host that hears the board's reports; a
/// BoardItem draws it. The gallery's clients run on real time, which cannot be moved on
/// by hand; this clock plays the script in frames as fast as it can and then stops, so
/// the picture shows the moment itself. It reaches no server: every reply is scripted.
/// A moment that the board never reaches is reported as a warning of the sheet.
class BoardStageScript : public QObject, public board::Stage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString moment READ moment WRITE setMoment NOTIFY momentChanged)
public:
    static constexpr auto frameTime = std::chrono::milliseconds(25);

    explicit BoardStageScript(QObject* parent = nullptr);
    ~BoardStageScript() override;

    QString moment() const { return moment_; }
    void setMoment(const QString& moment);

    void setUp(int factor) override;
    bool isSetUp() const override { return engine_.isSetUp(); }
    const board::Node& root() const override { return engine_.root(); }
    const QImage& atlas() const override { return engine_.atlas(); }
    // Held still: no frame moves the board on, and touches do nothing.
    void frame() override { }
    bool animating() const override { return false; }
    void touchBegin(QPointF) override { }
    void touchMove(QPointF) override { }
    void touchEnd(QPointF) override { }
    void touchCancel() override { }
    void keyDown(int) override { }
    bool snapshot(board::Snapshot& out) const override { return engine_.snapshot(out); }

signals:
    void momentChanged();

private:
    /// Counts the hints the board gives and takes my own placements without a reply.
    class Host : public board::BoardHost {
    public:
        int hints = 0;
        void onHint() override { ++hints; }
    };

    void play();
    void playDeal();
    void playDrag();
    void playChain();
    void playHintTile();
    void playHintPot();
    void playFullHand();

    void frames(Clock::Ms total);
    /// Runs frames until done holds, for at most bound; false when it never did.
    bool framesUntil(Clock::Ms bound, const std::function<bool()>& done);
    /// A new deal with my hand; frames until the intro is over and the hands rest.
    void deal(const std::vector<board::TileValue>& hand, const QString& state);
    /// Frames until the board takes the next call of the server.
    void untilReady();
    /// Picks my tile of slot from the hand and moves it to the point over a few frames.
    void drag(int slot, QPointF to, bool release);
    board::Snapshot look() const;
    void fail(const QString& what);

    QString moment_;
    bool played_ = false;
    Clock clock_{Clock::Mode::Manual};
    Host host_;
    board::Engine engine_{clock_, &host_, QString()};
};
