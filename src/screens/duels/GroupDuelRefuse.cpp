/*
 * Limits how long the note stays: each showing cancels the running count before starting a new
 * one, and closing cancels it as well.
 */
#include "screens/duels/GroupDuelRefuse.h"

#include "core/Hub.h"

GroupDuelRefuse::GroupDuelRefuse(QObject* parent)
    : DuelNote(parent)
{ }

GroupDuelRefuse::~GroupDuelRefuse() = default;

void GroupDuelRefuse::shown()
{
    if (closed())
        return;
    Clock& clock = Hub::running().clock();
    clock.cancel(selfClose_);
    selfClose_ = clock.after(selfClose, this, [this] { close(); });
}

void GroupDuelRefuse::close()
{
    Hub::running().clock().cancel(selfClose_);
    DuelNote::close();
}
