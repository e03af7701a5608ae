/*
 * Plays one named moment on a board by stepping its clock by hand. setMoment() and setUp() may
 * come in either order, as both try play(), which runs the matching script from moments(). Scripts
 * move time on with frames() and framesUntil(), read the board with look() and report trouble
 * through fail().
 */
#include "StageScript.h"

#include <QQmlInfo>

#include <exception>

StageScript::StageScript(QObject* parent)
    : QObject(parent)
{ }

StageScript::~StageScript() = default;

void StageScript::setMoment(const QString& moment)
{
    if (moment == moment_)
        return;
    moment_ = moment;
    emit momentChanged();
    play();
}

void StageScript::setTexts(const QVariantMap& texts)
{
    host_.texts = texts;
    emit textsChanged();
}

void StageScript::setUp(int factor)
{
    engine_.setUp(factor);
    play();
}

void StageScript::play()
{
    // The board plays once, when it is set up and knows its moment, whichever is last.
    if (played_ || !engine_.isSetUp() || moment_.isEmpty())
        return;
    // Set before the script runs, so a script that fails is not tried again and a later moment has
    // no effect on the board.
    played_ = true;
    if (const QString id = host_.texts.value(QStringLiteral("localeId")).toString(); !id.isEmpty())
        engine_.language(id);
    for (const auto& [name, script] : moments()) {
        if (name != moment_)
            continue;
        try {
            script();
        } catch (const std::exception& e) {
            fail(QStringLiteral("the board refused the script: %1").arg(QString::fromUtf8(e.what())));
        }
        return;
    }
    fail(QStringLiteral("no such moment: %1").arg(moment_));
}

void StageScript::frames(Clock::Ms total)
{
    // A total that is no multiple of frameTime is rounded up to a whole frame.
    for (Clock::Ms t{0}; t < total; t += frameTime) {
        clock_.advance(frameTime);
        engine_.frame();
    }
}

bool StageScript::framesUntil(Clock::Ms bound, const std::function<bool()>& done)
{
    // The condition is tested before the bound, so it may hold with no frame played and still
    // counts right after the last one.
    for (Clock::Ms t{0}; !done(); t += frameTime) {
        if (t >= bound)
            return false;
        frames(frameTime);
    }
    return true;
}

board::Snapshot StageScript::look() const
{
    board::Snapshot seen;
    engine_.snapshot(seen);
    return seen;
}

void StageScript::fail(const QString& what) { qmlWarning(this) << "board " << moment_ << ": " << what; }
