#pragma once

#include "screens/bonuses/VisitBonusPopUp.h"

/// The ladder without a payment: no notice, and its body takes no tap; only the close
/// button and Escape close it.
class GroupHaveVisitBonus : public VisitBonusPopUp {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using VisitBonusPopUp::VisitBonusPopUp;

    QString view() const override { return QStringLiteral("bonuses/GroupHaveVisitBonus.qml"); }
};
