#pragma once

#include <QElapsedTimer>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <atomic>

namespace board {

class Stage;

/// The one Quick item that draws the board: the stage's display tree, flattened in
/// stacking order into quads cut from one atlas texture, the board's 730 x 538 units
/// fitted into the item and centred. It sets the stage up once the renderer is known,
/// runs the stage's frame on every displayed frame and asks for more only while the
/// board moves, and passes one finger, the mouse and keys on in board units. It owns
/// none of the stage: a stage that is a QObject is let go when it is destroyed, any
/// other must outlive the item or be taken away first.
class BoardItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A QObject that is also a board stage.
    Q_PROPERTY(QObject* stage READ stageObject WRITE setStageObject NOTIFY stageChanged)
    /// At most this many of the board's frames a second; 0 runs one every displayed frame.
    Q_PROPERTY(int frameRate READ frameRate WRITE setFrameRate NOTIFY frameRateChanged)
public:
    /// The key code of the key that deals the lottery tower again.
    static constexpr int bracketRightCode = 221;

    explicit BoardItem(QQuickItem* parent = nullptr);
    ~BoardItem() override;

    Stage* stage() const { return stage_; }
    void setStage(Stage* stage);
    QObject* stageObject() const { return stageObject_; }
    void setStageObject(QObject* stage);
    int frameRate() const { return frameRate_; }
    void setFrameRate(int framesPerSecond);

    /// Where a point of the board lies in the window, in the window's pixels.
    Q_INVOKABLE QPointF toWindow(QPointF boardPoint) const;
    /// The point of the board under a point of the item.
    QPointF toBoard(QPointF itemPoint) const;

signals:
    void stageChanged();
    void frameRateChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void watchWindow(QQuickWindow* window);
    /// On the GUI thread, once the renderer has told the factor.
    void setUpStage();
    void onFrame();
    /// Wants a frame when the board changed or moves outside of frames.
    void onIdle();
    bool drawing() const;
    /// False when the board's rate makes this displayed frame too early; the display is
    /// then asked again when the next frame is due.
    bool frameDue();
    void cancelGesture();
    /// 1 for a software renderer, 2 otherwise; read while the scene graph syncs.
    int readFactor() const;

    Stage* stage_ = nullptr;
    QPointer<QObject> stageObject_;
    QMetaObject::Connection stageGone_;
    QPointer<QQuickWindow> window_;
    QList<QMetaObject::Connection> windowConnections_;
    QMetaObject::Connection idle_;
    /// 0 until the renderer is known; written while the GUI thread waits on the sync.
    std::atomic<int> factor_ = 0;
    bool rebuild_ = true;
    bool mouseDown_ = false;
    /// The id of the finger followed, or none.
    int finger_ = -1;
    /// Another finger was just lifted: the ungrab that follows is its own.
    bool otherFingerLifted_ = false;
    int frameRate_ = 0;
    QElapsedTimer pace_;
    /// When the board's next frame is due, on pace_, in milliseconds.
    qint64 nextDueMs_ = 0;
    QTimer nextFrame_;
};

} // namespace board
