/*
 * Joins a borrowed stage to Qt Quick: it paces the stage's frames, draws its node tree and passes
 * on input in board units. The window's afterAnimating signal runs the stage and, if the tree
 * changed, asks for a repaint; the sync then flattens the tree into quads and lowers its dirty
 * flag. The first sync also finds the scale factor, without which the stage is not set up. Between
 * frames, the idle hook and a single-shot timer wake the window. One gesture is followed at a
 * time, by mouse or by one finger.
 */
#include "board/view/BoardItem.h"

#include "board/Stage.h"
#include "board/sprites/Node.h"
#include "board/view/AtlasNode.h"
#include "board/view/PaintedNode.h"
#include "board/view/Quads.h"

#include <QAbstractEventDispatcher>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <exception>

namespace board {

namespace {

/// The view is where Qt's events enter the board: a failure inside the board ends
/// only the call that raised it.
template <class F> void guarded(const char* where, F&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        qWarning("BoardItem; %s; %s", where, e.what());
    } catch (...) {
        qWarning("BoardItem; %s; unknown error", where);
    }
}

bool isSoftware(QQuickWindow* window)
{
    return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

BoardItem::BoardItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    pace_.start();
    nextFrame_.setSingleShot(true);
    connect(&nextFrame_, &QTimer::timeout, this, [this] {
        if (window_)
            window_->update();
    });
    // Host calls, timers and replies change the board between frames; before the
    // event loop sleeps, a changed or moving board asks for a frame.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread()))
        idle_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &BoardItem::onIdle);
    // A parent given here put the item in its window before this class could hear it.
    if (window())
        watchWindow(window());
}

BoardItem::~BoardItem() = default;

void BoardItem::setStage(Stage* stage)
{
    if (stage == stage_)
        return;
    // Otherwise the former stage's destruction would clear the pointer to the new one.
    disconnect(stageGone_);
    mouseDown_ = false;
    finger_ = -1;
    stage_ = stage;
    // Null when the stage is not a QObject too; its destruction then goes unnoticed, so it must be
    // taken off here before it goes.
    stageObject_ = dynamic_cast<QObject*>(stage);
    if (stageObject_) {
        // The signal comes from QObject's destructor, when the stage part may already be gone, so
        // the pointers are cleared and nothing is called on it.
        stageGone_ = connect(stageObject_, &QObject::destroyed, this, [this] {
            stage_ = nullptr;
            stageObject_ = nullptr;
            mouseDown_ = false;
            finger_ = -1;
            update();
            emit stageChanged();
        });
    }
    rebuild_ = true;
    setUpStage();
    update();
    emit stageChanged();
}

void BoardItem::setStageObject(QObject* stage)
{
    // An object of another kind is warned about and then counts as null, which detaches the
    // current stage.
    auto* asStage = dynamic_cast<Stage*>(stage);
    if (stage && !asStage)
        qWarning("BoardItem; setStageObject; %s is no board stage", stage->metaObject()->className());
    setStage(asStage);
}

QPointF BoardItem::toWindow(QPointF boardPoint) const { return mapToScene(fitBoard(size()).map(boardPoint)); }

QPointF BoardItem::toBoard(QPointF itemPoint) const { return fitBoard(size()).inverted().map(itemPoint); }

void BoardItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange)
        watchWindow(value.window);
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
    QQuickItem::itemChange(change, value);
}

void BoardItem::watchWindow(QQuickWindow* window)
{
    // Keeps a window the item has left from driving its frames.
    for (const auto& c : windowConnections_)
        disconnect(c);
    windowConnections_.clear();
    window_ = window;
    if (!window)
        return;
    windowConnections_ << connect(window, &QQuickWindow::afterAnimating, this, &BoardItem::onFrame);
    // The first sync tells the renderer, and with it the atlas's factor.
    update();
}

void BoardItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // The board's fit depends on the size alone, so a mere move needs no new quads.
    if (now.size() != before.size()) {
        rebuild_ = true;
        update();
    }
}

bool BoardItem::drawing() const { return stage_ && window_ && isVisible() && stage_->isSetUp(); }

void BoardItem::setUpStage()
{
    // Stage and factor can arrive in either order; both paths call this, and the one that
    // completes the pair does the set-up.
    if (!stage_ || factor_ == 0 || stage_->isSetUp())
        return;
    guarded("setUp", [&] { stage_->setUp(factor_); });
    rebuild_ = true;
    update();
}

void BoardItem::setFrameRate(int framesPerSecond)
{
    framesPerSecond = std::max(0, framesPerSecond);
    if (framesPerSecond == frameRate_)
        return;
    frameRate_ = framesPerSecond;
    // The old due time was reckoned with the former interval; zero lets the next frame through at
    // once.
    nextDueMs_ = 0;
    emit frameRateChanged();
}

bool BoardItem::frameDue()
{
    if (frameRate_ == 0)
        return true;
    // Displays refresh at their own pace; a frame that comes up to half a refresh early
    // still counts, so that the rate averages out over refreshes of 60 a second.
    constexpr qint64 earlyMs = 8;
    const qint64 now = pace_.elapsed();
    const qint64 interval = 1000 / frameRate_;
    if (now + earlyMs < nextDueMs_) {
        // The timer brings the window back for the frame refused here, as onIdle stays quiet while
        // it runs.
        if (!nextFrame_.isActive())
            nextFrame_.start(int(nextDueMs_ - now));
        return false;
    }
    // Counting on from the due time evens out early and late frames, and the maximum drops those
    // missed in a pause: at 30 a second and due at 1000, a frame at 993 sets 1033, one at 5000
    // sets 5000.
    nextDueMs_ = std::max(nextDueMs_ + interval, now);
    return true;
}

void BoardItem::onFrame()
{
    // The due check comes last because a yes moves the due time on, which must not happen while
    // nothing can be drawn.
    if (!drawing() || !frameDue())
        return;
    guarded("frame", [&] { stage_->frame(); });
    // The stage may have gone inside its own frame.
    if (!stage_)
        return;
    if (stage_->root().dirty())
        update();
    // A moving stage needs another frame even when this one changed nothing visible.
    if (stage_->animating())
        window_->update();
}

void BoardItem::onIdle()
{
    // A frame held back for the board's rate comes when it is due, not at once.
    if (nextFrame_.isActive())
        return;
    if (drawing() && (stage_->root().dirty() || stage_->animating()))
        update();
}

int BoardItem::readFactor() const
{
    constexpr int software = 1;
    constexpr int graphics = 2;
    QQuickWindow* window = this->window();
    if (isSoftware(window))
        return software;
    // The context is current only on the thread that renders, so this has to run during the sync.
    if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL) {
        if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
            const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
            // A software OpenGL driver lowers the factor only; drawing still goes through
            // AtlasNode, since isSoftware looks at the API alone.
            if (name && QByteArray(name).toLower().contains("software"))
                return software;
        }
    }
    return graphics;
}

QSGNode* BoardItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QQuickWindow* window = this->window();
    if (factor_ == 0 && window) {
        factor_ = readFactor();
        // The sync may run on the render thread, so the set-up is queued to the item's own thread
        // and drawing waits for a later sync.
        QMetaObject::invokeMethod(this, &BoardItem::setUpStage, Qt::QueuedConnection);
    }
    if (!window || !stage_ || !stage_->isSetUp() || stage_->atlas().isNull()) {
        delete old;
        return nullptr;
    }
    // The GUI thread is blocked during the sync, so the tree can be read without a lock.
    const QImage& atlas = stage_->atlas();
    const Node& root = stage_->root();
    bool redraw = rebuild_ || root.dirty() || !old;
    const auto quads = [&] { return flatten(root, fitBoard(size())); };

    QSGNode* result = nullptr;
    // The casts of the old node hold only while the same branch is taken as when it was made.
    if (isSoftware(window)) {
        auto* node = static_cast<PaintedNode*>(old);
        if (!node)
            node = new PaintedNode(window, atlas.cacheKey());
        if (redraw || !node->hasAtlas(atlas.cacheKey()))
            node->setContent(atlas, atlas.cacheKey(), quads(), boundingRect());
        result = node;
    } else {
        auto* node = static_cast<AtlasNode*>(old);
        if (!node)
            node = new AtlasNode;
        if (!node->hasTexture(atlas.cacheKey())) {
            std::unique_ptr<QSGTexture> texture(window->createTextureFromImage(atlas));
            texture->setFiltering(QSGTexture::Linear);
            texture->setMipmapFiltering(QSGTexture::None);
            node->setTexture(std::move(texture), atlas.cacheKey());
            // The texture coordinates are fractions of the atlas size, so a new atlas needs new
            // quads even if the tree is unchanged.
            redraw = true;
        }
        if (redraw)
            node->setQuads(quads(), atlas.size());
        result = node;
    }
    // Lowering the flag is the one change the view makes to the tree it is lent.
    const_cast<Node&>(root).clearDirty();
    rebuild_ = false;
    return result;
}

void BoardItem::mousePressEvent(QMouseEvent* event)
{
    // A press during a finger's gesture is turned away, which keeps a second touchBegin from
    // reaching the stage midway.
    if (!drawing() || mouseDown_ || finger_ >= 0) {
        event->ignore();
        return;
    }
    mouseDown_ = true;
    const QPointF at = toBoard(event->position());
    guarded("touchBegin", [&] { stage_->touchBegin(at); });
    onIdle();
}

void BoardItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!mouseDown_ || !stage_)
        return;
    const QPointF at = toBoard(event->position());
    guarded("touchMove", [&] { stage_->touchMove(at); });
    onIdle();
}

void BoardItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mouseDown_ || !stage_)
        return;
    // Lowered before the ungrab that follows a release, which would otherwise count as a cancel.
    mouseDown_ = false;
    const QPointF at = toBoard(event->position());
    guarded("touchEnd", [&] { stage_->touchEnd(at); });
    onIdle();
}

void BoardItem::mouseUngrabEvent()
{
    if (mouseDown_)
        cancelGesture();
}

void BoardItem::touchEvent(QTouchEvent* event)
{
    event->accept();
    otherFingerLifted_ = false;
    if (event->type() == QEvent::TouchCancel) {
        cancelGesture();
        return;
    }
    if (!stage_)
        return;
    for (const QEventPoint& point : event->points()) {
        const QPointF at = toBoard(point.position());
        // The first finger pressed while no gesture runs is followed by its id, as later events
        // may list several fingers.
        if (finger_ < 0 && !mouseDown_ && point.state() == QEventPoint::Pressed && drawing()) {
            finger_ = point.id();
            guarded("touchBegin", [&] { stage_->touchBegin(at); });
        } else if (point.id() != finger_) {
            // If finger 2 lifts while finger 1 drags, the ungrab that follows must not cancel
            // finger 1's drag; this flag lets touchUngrabEvent skip it.
            if (point.state() == QEventPoint::Released)
                otherFingerLifted_ = true;
        } else if (point.state() == QEventPoint::Released) {
            finger_ = -1;
            guarded("touchEnd", [&] { stage_->touchEnd(at); });
        } else if (point.state() == QEventPoint::Updated) {
            guarded("touchMove", [&] { stage_->touchMove(at); });
        }
        // A handler may have led to the stage's destruction, which nulls the pointer between two
        // points.
        if (!stage_)
            return;
    }
    onIdle();
}

void BoardItem::touchUngrabEvent()
{
    // Qt tells of every lifted finger's grab ending, the ignored ones' too.
    if (otherFingerLifted_) {
        otherFingerLifted_ = false;
        return;
    }
    if (finger_ >= 0)
        cancelGesture();
}

void BoardItem::cancelGesture()
{
    // Read before the reset; with the state cleared first, a second ungrab or cancel finds no
    // gesture and the stage hears of it once.
    const bool underWay = mouseDown_ || finger_ >= 0;
    mouseDown_ = false;
    finger_ = -1;
    if (underWay && stage_) {
        guarded("touchCancel", [&] { stage_->touchCancel(); });
        onIdle();
    }
}

void BoardItem::keyPressEvent(QKeyEvent* event)
{
    // Repeats are dropped, so holding the key down counts as one press.
    if (event->key() != Qt::Key_BracketRight || event->isAutoRepeat() || !drawing()) {
        event->ignore();
        return;
    }
    guarded("keyDown", [&] { stage_->keyDown(bracketRightCode); });
    onIdle();
}

} // namespace board
