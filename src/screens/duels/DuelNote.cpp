/*
 * Gives a duel note its button text and lets both buttons and both keys close it, differing only
 * in the sound.
 */
#include "screens/duels/DuelNote.h"

#include "core/texts/SLocals.h"

QString DuelNote::buttonText() const { return SLocals::getInstance().text(buttonKey()); }

void DuelNote::onClickButton()
{
    // action drops the call once the note is closed, so a second tap plays no sound.
    action("DuelNote.onClickButton", [this] {
        play("click");
        close();
    });
}

void DuelNote::onClickClose()
{
    action("DuelNote.onClickClose", [this] {
        play("clickCancel");
        close();
    });
}

void DuelNote::key(int charCode)
{
    if (charCode == enterKey)
        onClickButton();
    else if (charCode == escapeKey)
        onClickClose();
}
