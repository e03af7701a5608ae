/*
 * Turns each chosen QML sheet into a PNG and a list of problems. run() picks the sheets, puts its
 * own message handler in place while they are shot, and writes the index at the end. shoot() gives
 * a sheet a fresh client and window, waits for its images and then for a pause in its frames, and
 * grabs the picture. The two share a file-wide pointer to the current sheet's problem list, so
 * sheets have to be shot one at a time.
 */
#include "Gallery.h"

#include "OfflinePlatform.h"
#include "app/Tesselo.h"
#include "skins/Look.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr QSize screen{1280, 720};
constexpr auto poll = 50ms;
constexpr int imageLoading = 2; // Image.Loading

/// Where the warnings of the sheet being shot go. QML reports some of them through the
/// message handler rather than the engine: console.warn, and what Qt's own types say.
QStringList* warnings = nullptr;
QtMessageHandler nextHandler = nullptr;

// Debug and info messages are not counted, so a sheet may log without failing. Whatever is
// collected still goes on to the earlier handler.
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category(context.category ? context.category : "");
    const bool fromQml = category == "qml" || category == "js" || category.startsWith("qt.qml");
    if (warnings && fromQml && type != QtDebugMsg && type != QtInfoMsg)
        warnings->append(message);
    nextHandler(type, context, message);
}

// Walks the tree afresh on each poll, so items made in the meantime are seen too. Any status but
// loading counts as settled, so a failed or empty image does not use up the wait.
bool imagesSettled(const QQuickItem* item)
{
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == imageLoading)
        return false;
    for (const QQuickItem* child : item->childItems()) {
        if (!imagesSettled(child))
            return false;
    }
    return true;
}

// Tests before it waits, so a condition already met costs nothing. qWait() keeps the event loop
// running; a plain sleep would stop the very loading and drawing being waited for.
template <class Done> bool waitUntil(std::chrono::milliseconds bound, Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() >= bound.count())
            return false;
        QTest::qWait(int(poll.count()));
    }
    return true;
}

} // namespace

Gallery::Gallery(QDir sheets, QDir out)
    : sheets_(std::move(sheets))
    , out_(std::move(out))
{ }

int Gallery::run(const QStringList& only)
{
    QFileInfoList chosen;
    for (const QFileInfo& sheet : sheets_.entryInfoList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name)) {
        if (only.isEmpty() || only.contains(sheet.completeBaseName()))
            chosen.append(sheet);
    }
    if (chosen.isEmpty())
        return -1;
    out_.mkpath(QStringLiteral("."));
    nextHandler = qInstallMessageHandler(collect);

    QStringList saved;
    int failed = 0;
    for (const QFileInfo& sheet : chosen) {
        const QStringList problems = shoot(sheet);
        // A sheet with problems may still have a picture, which is then listed as well. shoot()
        // removes the old file first, so that one left by an earlier run is not taken for new.
        if (QFile::exists(out_.filePath(sheet.completeBaseName() + QStringLiteral(".png"))))
            saved.append(sheet.completeBaseName() + QStringLiteral(".png"));
        if (problems.isEmpty()) {
            std::fprintf(stderr, "gallery: %s saved\n", qPrintable(sheet.fileName()));
            continue;
        }
        ++failed;
        for (const QString& problem : problems)
            std::fprintf(stderr, "gallery: %s: %s\n", qPrintable(sheet.fileName()), qPrintable(problem));
    }
    qInstallMessageHandler(nextHandler);

    QFile index(out_.filePath(QStringLiteral("index.txt")));
    if (index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        index.write((saved.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return failed;
}

QStringList Gallery::shoot(const QFileInfo& sheet)
{
    const QString name = sheet.completeBaseName();
    QStringList problems;
    QFile::remove(out_.filePath(name + QStringLiteral(".png")));

    // A client of its own for every sheet, so that the sample data of one sheet never
    // shows on another.
    QDir data(out_.filePath(QStringLiteral("data/") + name));
    data.removeRecursively();
    data.mkpath(QStringLiteral("."));
    auto app = std::make_unique<Tesselo>(
        Settings{}, std::make_unique<OfflinePlatform>(data.absolutePath(), screen));
    app->preinitialize();
    app->initialize();

    // Set only after the client has started, so its start-up messages are not held against the
    // sheet. It points at a local, so both ways out must clear it.
    warnings = &problems;
    {
        QQuickView view;
        QQmlEngine& engine = *view.engine();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, &view, [&problems](const QList<QQmlError>& list) {
            for (const QQmlError& w : list)
                problems.append(w.toString());
        });
        view.setResizeMode(QQuickView::SizeViewToRootObject);
        view.setColor(QColor(0x07, 0x1E, 0x2E));
        view.setSource(QUrl::fromLocalFile(sheet.absoluteFilePath()));
        for (const QQmlError& e : view.errors())
            problems.append(e.toString());
        QQuickItem* root = view.rootObject();
        if (!root) {
            problems.append(QStringLiteral("the sheet has no visual root"));
            warnings = nullptr;
            return problems;
        }
        if (root->width() <= 0 || root->height() <= 0)
            root->setSize(QSizeF(screen));
        view.resize(root->size().toSize());

        QElapsedTimer sinceFrame;
        sinceFrame.start();
        // Each swapped frame restarts the timer, so it holds the time since the last one; a
        // running animation keeps it near zero, short of quietTime.
        QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&sinceFrame] { sinceFrame.restart(); });
        view.show();
        if (!QTest::qWaitForWindowExposed(&view, 5000))
            problems.append(QStringLiteral("the window was never shown"));
        // Images come first: one still loading may draw no frame and would pass for rest. A wait
        // that runs out is noted, yet the picture is still taken.
        if (!waitUntil(imagesWait, [root] { return imagesSettled(root); }))
            problems.append(QStringLiteral("images still loading after %1 s").arg(imagesWait.count()));
        if (!waitUntil(restWait, [&sinceFrame] { return sinceFrame.elapsed() >= quietTime.count(); }))
            problems.append(QStringLiteral("still drawing frames after %1 s: something moves for ever")
                                .arg(restWait.count()));

        const QImage picture = view.grabWindow();
        if (picture.isNull() || !picture.save(out_.filePath(name + QStringLiteral(".png"))))
            problems.append(QStringLiteral("the picture could not be saved"));
        view.hide();
    }
    // What the scene let go of is deleted before its client goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared after the scene is torn down, so its last warnings still count, while those of the
    // client's own shutdown do not.
    warnings = nullptr;
    app.reset();
    return problems;
}
