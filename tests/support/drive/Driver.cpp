/*
 * Turns lines of standard input into actions on the window. The notifier fills a queue of lines,
 * next() takes one at a time and run() dispatches it, either to an action that answers at once or
 * to until(), which keeps two callbacks for the poll timer. The busy flag holds from the start of
 * a command to its answer, so a single pair of callbacks is enough. A command has to end in one
 * answer() or fail(): without it the queue stays blocked, and with two the reader of the output
 * loses step.
 */
#include "Driver.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QtTest/QTest>

#include <cstdio>
#include <unistd.h>

namespace {
constexpr int stdinFd = 0;
constexpr qsizetype readChunk = 4096;
} // namespace

Driver::Driver(QQuickWindow* window, QObject* parent)
    : QObject(parent)
    , window_(window)
{
    poll_.setInterval(pollEvery);
    connect(&poll_, &QTimer::timeout, this, [this] {
        // The condition is tried before the time limit, so an item that appears by the last poll
        // still counts.
        if (ready_ && ready_()) {
            poll_.stop();
            ready_ = nullptr;
            // The callback is moved out before it runs because it may call until() again, as tap()
            // does, and that assigns then_ anew.
            auto then = std::move(then_);
            then();
        } else if (std::chrono::milliseconds(waited_.elapsed()) >= patience) {
            poll_.stop();
            ready_ = nullptr;
            fail(timeout_);
        }
    });
    input_ = new QSocketNotifier(stdinFd, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, &Driver::readInput);
}

void Driver::readInput()
{
    char chunk[readChunk];
    const ssize_t got = ::read(stdinFd, chunk, sizeof chunk);
    if (got <= 0) {
        // A descriptor at its end stays readable, so the notifier would fire without pause if left
        // on.
        input_->setEnabled(false);
        inputEnded_ = true;
        if (!buffer_.isEmpty())
            lines_ << QString::fromUtf8(buffer_);
        buffer_.clear();
    } else {
        // A read can stop in the middle of a line or of a UTF-8 character, so bytes are decoded
        // only once their newline is there. "wait a\nta" queues "wait a" and keeps "ta" for the
        // next read.
        buffer_.append(chunk, got);
        for (qsizetype end; (end = buffer_.indexOf('\n')) >= 0;) {
            lines_ << QString::fromUtf8(buffer_.left(end));
            buffer_.remove(0, end + 1);
        }
    }
    next();
}

void Driver::next()
{
    // A command that answers at once clears busy_ inside run() and the loop goes on; one that
    // waits leaves it set and ends the loop.
    while (!busy_ && !quitting_ && !lines_.isEmpty()) {
        QString line = lines_.takeFirst();
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        busy_ = true;
        run(line);
    }
    // The end of input does not cut off a waiting command: its answer calls next() again, and the
    // client quits then.
    if (!busy_ && lines_.isEmpty() && inputEnded_)
        quit();
}

void Driver::answer(QJsonObject reply)
{
    const QByteArray line = QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // Output to a pipe is buffered in full by default, and the other side waits for this line
    // before it goes on.
    std::fflush(stdout);
    busy_ = false;
    // An answer given from the poll timer comes outside the loop of next(), so the queue is taken
    // up again from the event loop.
    QTimer::singleShot(0, this, &Driver::next);
}

void Driver::fail(const QString& error) { answer({{"ok", false}, {"error", error}}); }

// Only one wait can be pending, since a second call replaces the callbacks and restarts the clock.
// When the condition already holds, the callback runs before this returns.
void Driver::until(std::function<bool()> ready, std::function<void()> then, QString timeout)
{
    if (!window_)
        return fail(QStringLiteral("the window is gone"));
    if (ready())
        return then();
    ready_ = std::move(ready);
    then_ = std::move(then);
    timeout_ = std::move(timeout);
    waited_.start();
    poll_.start();
}

QList<QQuickItem*> Driver::find(const QString& path) const
{
    return window_ ? scene::find(window_->contentItem(), path.split(u'/', Qt::SkipEmptyParts))
                   : QList<QQuickItem*>();
}

void Driver::run(const QString& line)
{
    // Only the first space separates, and the argument keeps the others for "type": "type  hi "
    // gives the command "type" and the text " hi " with a space on either side. The other commands
    // use the trimmed or split form.
    const qsizetype space = line.indexOf(u' ');
    const QString command = line.left(space < 0 ? line.size() : space);
    const QString argument = space < 0 ? QString() : line.mid(space + 1);
    const auto needs = [&](const char* what) {
        if (!argument.trimmed().isEmpty())
            return true;
        fail(QStringLiteral("usage: %1 %2").arg(command, QLatin1String(what)));
        return false;
    };
    const QString path = argument.trimmed();
    const auto ok = [this] { answer({{"ok", true}}); };

    if (command == QLatin1String("wait")) {
        if (needs("PATH"))
            until([this, path] { return scene::firstShown(find(path)) != nullptr; }, ok,
                QStringLiteral("nothing shown at %1").arg(path));
    } else if (command == QLatin1String("gone")) {
        if (needs("PATH"))
            until([this, path] { return scene::firstShown(find(path)) == nullptr; }, ok,
                QStringLiteral("still shown: %1").arg(path));
    } else if (command == QLatin1String("tap")) {
        if (needs("PATH"))
            tap(path);
    } else if (command == QLatin1String("key")) {
        key(path);
    } else if (command == QLatin1String("type")) {
        type(argument);
    } else if (command == QLatin1String("drag")) {
        drag(argument.split(u' ', Qt::SkipEmptyParts));
    } else if (command == QLatin1String("texts")) {
        if (needs("PATH"))
            until([this, path] { return scene::firstShown(find(path)) != nullptr; },
                [this, path] {
                    // The item is looked up afresh, so no pointer is kept from one poll to the
                    // next.
                    const QStringList texts = scene::texts(scene::firstShown(find(path)));
                    answer({{"ok", true}, {"texts", QJsonArray::fromStringList(texts)}});
                },
                QStringLiteral("nothing shown at %1").arg(path));
    } else if (command == QLatin1String("board")) {
        board();
    } else if (command == QLatin1String("shot")) {
        if (needs("FILE"))
            shot(path);
    } else if (command == QLatin1String("quit")) {
        // The answer goes out before the quit is asked for; quitting_ then keeps next() from
        // starting lines still in the queue.
        ok();
        quit();
    } else {
        fail(QStringLiteral("unknown command: %1").arg(command));
    }
}

// Counts calls in a row that see the same item in the same pose. The first sight sets the count to
// 0, so with restPolls at 3 the fourth matching call succeeds, some 60 ms later at one poll every
// 20 ms. A change of item or pose, or a scrolling area in motion, starts the count again.
bool Driver::tappable(const QString& path)
{
    QQuickItem* item = scene::firstShown(find(path));
    if (!item || !item->isEnabled() || item->width() <= 0 || item->height() <= 0) {
        candidate_ = nullptr;
        return false;
    }
    const scene::Pose now = scene::pose(item);
    if (item != candidate_ || now != lastPose_ || now.scrolling)
        stillPolls_ = 0;
    else
        ++stillPolls_;
    candidate_ = item;
    lastPose_ = now;
    return stillPolls_ >= restPolls;
}

void Driver::tap(const QString& path)
{
    // Forgetting the item makes the count start from 0, so stillness seen for an earlier tap is
    // not carried over.
    candidate_ = nullptr;
    const QString timeout = QStringLiteral("nothing to tap at %1").arg(path);
    until([this, path] { return tappable(path); },
        [this, path, timeout] {
            if (candidate_ && scene::scrollIntoView(candidate_)) {
                // Scrolled: press once the list has settled where it was moved to.
                candidate_ = nullptr;
                // After the scroll, tap() begins again from the path: the list may have made other
                // items, and the centre must be measured where the item came to rest.
                return until([this, path] { return tappable(path); }, [this, path] { tap(path); }, timeout);
            }
            QQuickItem* item = candidate_;
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            // scene::shown() accepts an item that only overlaps the window or lies in a scrolling
            // area, so its centre can still be outside.
            if (!QRectF(QPointF(0, 0), window_->size()).contains(centre))
                return fail(QStringLiteral("off the window: %1").arg(path));
            QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            answer({{"ok", true}});
        },
        timeout);
}

void Driver::drag(const QStringList& numbers)
{
    QList<int> at;
    for (const QString& n : numbers) {
        bool ok = false;
        at << n.toInt(&ok);
        if (!ok)
            break;
    }
    if (numbers.size() != 4 || at.size() != 4)
        return fail(QStringLiteral("usage: drag X1 Y1 X2 Y2"));
    const QPoint from(at[0], at[1]);
    const QPoint to(at[2], at[3]);
    QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, from);
    // With equal points there is nothing to move through, and the drag is a plain press and
    // release.
    if (from != to) {
        for (int step = 1; step <= dragSteps; ++step) {
            // The wait runs the event loop, so the scene can react between moves. Input may arrive
            // meanwhile, but busy_ keeps it queued until the release is answered.
            QTest::qWait(int(frame.count()));
            // Multiplying before dividing lands the last step exactly on the target: from (100,
            // 200) to (200, 260), step 1 is (110, 206), step 5 is (150, 230) and step 10 is (200,
            // 260).
            QTest::mouseMove(window_, from + (to - from) * step / dragSteps);
        }
    }
    QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, to);
    answer({{"ok", true}});
}

void Driver::key(const QString& name)
{
    Qt::Key key;
    if (name == QLatin1String("Enter"))
        key = Qt::Key_Return;
    else if (name == QLatin1String("Escape"))
        key = Qt::Key_Escape;
    else
        return fail(QStringLiteral("usage: key Enter|Escape"));
    QTest::keyClick(window_, key);
    answer({{"ok", true}});
}

void Driver::type(const QString& text)
{
    for (const QChar c : text) {
        // Letters and digits carry their key; every character carries its text.
        const QChar upper = c.toUpper();
        // Qt's key codes for ASCII letters and digits equal their upper-case characters, so "a"
        // goes as Qt::Key_A with the text "a". Others, such as "é" or a space, go as an unknown
        // key and count by their text alone.
        const bool plain = upper.unicode() < 0x80 && upper.isLetterOrNumber();
        QTest::sendKeyEvent(QTest::Click, window_, plain ? Qt::Key(upper.unicode()) : Qt::Key_unknown,
            QString(c), Qt::NoModifier);
    }
    answer({{"ok", true}});
}

void Driver::board()
{
    std::optional<QJsonObject> seen = window_ ? scene::board(window_->contentItem()) : std::nullopt;
    if (!seen)
        return fail(QStringLiteral("no board"));
    seen->insert("ok", true);
    answer(*seen);
}

void Driver::shot(const QString& file)
{
    const QImage picture = window_->grabWindow();
    if (picture.isNull() || !picture.save(file, "PNG"))
        return fail(QStringLiteral("cannot save %1").arg(file));
    answer({{"ok", true}});
}

void Driver::quit()
{
    // Both the "quit" command and the end of input lead here, sometimes in the same pass of
    // next().
    if (quitting_)
        return;
    quitting_ = true;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
