#include "board/lottery/LotteryPanel.h"

namespace board {

void LotteryPanel::show(const Face& face)
{
    face_ = face;
    face_.shown = true;
    emit changed();
}

void LotteryPanel::hide()
{
    if (!face_.shown)
        return;
    face_.shown = false;
    emit changed();
}

void LotteryPanel::play()
{
    // A tap that reaches a hidden panel's button is one the view drew late.
    if (face_.shown && onPlay)
        onPlay();
}

void LotteryPanel::close()
{
    if (face_.shown && onClose)
        onClose();
}

} // namespace board
