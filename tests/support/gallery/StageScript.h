#pragma once

#include "board/BoardHost.h"
#include "board/Engine.h"
#include "board/Snapshot.h"
#include "platform/Clock.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

/// A board for a gallery sheet, played once to one named moment and then held still.
/// It owns the board, a clock of its own that only it moves, and a host that answers
/// nothing but the texts it was given and counts the hints the board gives; a
/// BoardItem draws it. The gallery's clients run on real time, which cannot be moved
/// on by hand; this clock plays the script in frames as fast as it can and then
/// stops, so the picture shows the moment itself. A moment that the board never
/// reaches is reported as a warning of the sheet. Each kind of play names its own
/// moments.
class StageScript : public QObject, public board::Stage {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString moment READ moment WRITE setMoment NOTIFY momentChanged)
    /// The texts of a language other than English by their keys, with the language's id
    /// under "localeId"; set before the board is set up.
    Q_PROPERTY(QVariantMap texts READ texts WRITE setTexts NOTIFY textsChanged)
public:
    static constexpr auto frameTime = std::chrono::milliseconds(25);

    ~StageScript() override;

    QString moment() const { return moment_; }
    void setMoment(const QString& moment);
    QVariantMap texts() const { return host_.texts; }
    void setTexts(const QVariantMap& texts);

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
    void textsChanged();

protected:
    using Moments = std::vector<std::pair<QString, std::function<void()>>>;

    explicit StageScript(QObject* parent);
    /// The moments this script can play, by name.
    virtual Moments moments() = 0;

    void frames(Clock::Ms total);
    /// Runs frames until done holds, for at most bound; false when it never did.
    bool framesUntil(Clock::Ms bound, const std::function<bool()>& done);
    board::Snapshot look() const;
    void fail(const QString& what);

    /// Counts the hints the board gives and answers the texts it was given.
    class Host : public board::BoardHost {
    public:
        int hints = 0;
        QVariantMap texts;
        void onHint() override { ++hints; }
        QString text(const QString& key) const override { return texts.value(key).toString(); }
    };

    Clock clock_{Clock::Mode::Manual};
    Host host_;
    board::Engine engine_{clock_, &host_, QString()};

private:
    void play();

    QString moment_;
    bool played_ = false;
};
