#pragma once

#include "screens/duels/DuelNote.h"

/// The note that a challenge was refused or no longer stands. It takes itself away a
/// while after each time it is put on screen; the duel service may take it earlier.
class GroupDuelRefuse : public DuelNote {
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr auto selfClose = 6s;

    explicit GroupDuelRefuse(QObject* parent = nullptr);
    ~GroupDuelRefuse() override;

    QString view() const override { return QStringLiteral("duels/GroupDuelRefuse.qml"); }
    const char* titleKey() const override { return "popUpDuelRefuseTitle"; }
    const char* textKey() const override { return "popUpDuelRefuseText"; }
    const char* buttonKey() const override { return "popUpDuelRefuseButtonClose"; }

    void shown() override;
    /// Stops the count and leaves the queue.
    void close() override;

private:
    Clock::Handle selfClose_ = 0;
};
