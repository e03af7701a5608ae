#pragma once

#include "board/Stage.h"
#include "board/sprites/Node.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThread>

#include <vector>

/// A board stage for the view's tests: two square images, red below and half
/// transparent blue above, overlapping on a 730 x 538 board, cut from an atlas of two
/// colour cells. It records what the view asks of it; a test says whether it moves
/// and what it lets a player see. A QObject, as the engine is, so that QML can hand it
/// to the view.
class FakeStage : public QObject, public board::Stage {
public:
    static constexpr int cell = 32;
    static constexpr double side = 200;

    struct Touch {
        QString kind;
        QPointF at;
        bool operator==(const Touch&) const = default;
    };

    FakeStage()
    {
        atlasImage = QImage(2 * cell, cell, QImage::Format_ARGB32_Premultiplied);
        paint(Qt::red, Qt::blue);
        red.setPosition({100, 100});
        red.setImage(QRectF(0, 0, cell, cell), side / cell);
        blue.setPosition({200, 200});
        blue.setImage(QRectF(cell, 0, cell, cell), side / cell);
        blue.setAlpha(0.5);
        rootNode.addChild(&red);
        rootNode.addChild(&blue);
    }

    void paint(QColor left, QColor right)
    {
        QImage next(atlasImage.size(), atlasImage.format());
        next.fill(Qt::transparent);
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                next.setPixelColor(x, y, left);
                next.setPixelColor(cell + x, y, right);
            }
        }
        atlasImage = next;
    }

    void setUp(int factor) override
    {
        setUpFactors.push_back(factor);
        setUpOnGuiThread = QThread::currentThread() == thread();
        isSetUp_ = true;
    }
    bool isSetUp() const override { return isSetUp_; }
    const board::Node& root() const override { return rootNode; }
    const QImage& atlas() const override { return atlasImage; }
    void frame() override { ++frames; }
    bool animating() const override { return moving; }
    void touchBegin(QPointF at) override { touches.push_back({"begin", at}); }
    void touchMove(QPointF at) override { touches.push_back({"move", at}); }
    void touchEnd(QPointF at) override { touches.push_back({"end", at}); }
    void touchCancel() override { touches.push_back({"cancel", {}}); }
    void keyDown(int keyCode) override { keys.push_back(keyCode); }
    bool snapshot(board::Snapshot& out) const override
    {
        if (!underWay)
            return false;
        out = seen;
        return true;
    }

    board::Node rootNode;
    board::Node red;
    board::Node blue;
    QImage atlasImage;
    std::vector<int> setUpFactors;
    bool setUpOnGuiThread = false;
    int frames = 0;
    bool moving = false;
    std::vector<Touch> touches;
    std::vector<int> keys;
    bool underWay = false;
    board::Snapshot seen;

private:
    bool isSetUp_ = false;
};
