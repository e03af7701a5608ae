/*
 * Holds one Face as the panel's entire state, announces a change to the bound view with a single
 * signal, and passes taps on to callbacks. show and hide write that state; play, close, click,
 * over and out do nothing while it is hidden.
 */
#include "board/single/SinglePanel.h"

namespace board {

namespace {

QString lookName(SinglePanel::Look look)
{
    switch (look) {
    case SinglePanel::Look::plain:
        return QStringLiteral("plain");
    case SinglePanel::Look::dimmed:
        return QStringLiteral("dimmed");
    case SinglePanel::Look::lit:
        return QStringLiteral("lit");
    case SinglePanel::Look::dimmedLit:
        return QStringLiteral("dimmedLit");
    }
    return {};
}

void call(const std::function<void(int)>& fn, int box)
{
    // Boxes count from 1, so 0 and 4 are dropped here. The fn test matters because calling an
    // empty std::function throws.
    if (fn && box >= 1 && box <= SinglePanel::boxes)
        fn(box);
}

} // namespace

void SinglePanel::show(const Face& face)
{
    face_ = face;
    // Overrides the flag in the caller's Face, which is false by default.
    face_.shown = true;
    emit changed();
}

void SinglePanel::hide()
{
    // A second hide emits nothing.
    if (!face_.shown)
        return;
    face_.shown = false;
    emit changed();
}

QStringList SinglePanel::looks() const
{
    QStringList names;
    for (const Look look : face_.looks)
        names.push_back(lookName(look));
    return names;
}

void SinglePanel::play()
{
    if (face_.shown && onPlay)
        onPlay();
}

void SinglePanel::close()
{
    if (face_.shown && onClose)
        onClose();
}

void SinglePanel::click(int box)
{
    if (face_.shown)
        call(onClick, box);
}

void SinglePanel::over(int box)
{
    if (face_.shown)
        call(onOver, box);
}

void SinglePanel::out(int box)
{
    if (face_.shown)
        call(onOut, box);
}

} // namespace board
