#pragma once

#include "screens/duels/DuelNote.h"

/// The note that the challenger withdrew: it stays until the player closes it.
class GroupDuelCanceled : public DuelNote {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using DuelNote::DuelNote;

    QString view() const override { return QStringLiteral("duels/GroupDuelCanceled.qml"); }
    const char* titleKey() const override { return "popUpDuelCanceledTitle"; }
    const char* textKey() const override { return "popUpDuelCanceledText"; }
    const char* buttonKey() const override { return "popUpDuelCanceledButtonClose"; }
};
