#pragma once

#include "board/BoardHost.h"
#include "board/Engine.h"
#include "platform/Clock.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>

/// A board for a gallery sheet of the mini-games, played to one named moment and then
/// held still: "lottery" (a tower standing behind the first panel), "lotteryResult",
/// "single" (the stake panel over the falling boneyard), "singlePlaying" (a game under
/// way) or "singleResult". Like the match's script it owns the board, a clock that only
/// it moves and a host that answers nothing; it also hands the board's two panels to the
/// sheet, which lays them over the board. A moment the board never reaches is reported as
/// a warning of the sheet.
class MiniGameStageScript : public QObject, public board::Stage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString moment READ moment WRITE setMoment NOTIFY momentChanged)
    Q_PROPERTY(board::SinglePanel* singlePanel READ singlePanel CONSTANT)
    Q_PROPERTY(board::LotteryPanel* lotteryPanel READ lotteryPanel CONSTANT)
    /// The texts of a language other than English by their keys, with the language's id
    /// under "localeId"; set before the board is set up.
    Q_PROPERTY(QVariantMap texts READ texts WRITE setTexts NOTIFY textsChanged)
public:
    static constexpr auto frameTime = std::chrono::milliseconds(25);

    explicit MiniGameStageScript(QObject* parent = nullptr);
    ~MiniGameStageScript() override;

    QString moment() const { return moment_; }
    void setMoment(const QString& moment);
    board::SinglePanel* singlePanel() { return engine_.singlePanel(); }
    board::LotteryPanel* lotteryPanel() { return engine_.lotteryPanel(); }
    QVariantMap texts() const { return host_.texts; }
    void setTexts(const QVariantMap& texts)
    {
        host_.texts = texts;
        emit textsChanged();
    }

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

private:
    void play();
    void playLottery();
    void playLotteryResult();
    void playSingle();
    void playSinglePlaying();
    void playSingleResult();

    void openLottery();
    void openSingle();
    void frames(Clock::Ms total);
    void fail(const QString& what);

    /// Answers nothing but the texts it was given.
    class Host : public board::BoardHost {
    public:
        QVariantMap texts;
        QString text(const QString& key) const override { return texts.value(key).toString(); }
    };

    QString moment_;
    bool played_ = false;
    Clock clock_{Clock::Mode::Manual};
    Host host_;
    board::Engine engine_{clock_, &host_, QString()};
};
