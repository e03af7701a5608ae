#pragma once

#include "screens/gifts/GiftPopUp.h"

/// A gift the player sent: what went to whom. A tap on the receiver opens their
/// profile.
class GroupGiftPurchased : public GiftPopUp {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using GiftPopUp::GiftPopUp;

    QString view() const override { return QStringLiteral("gifts/GroupGiftPurchased.qml"); }

    void onClickAvatar() override;

protected:
    const char* titleKey() const override { return "popUpGiftPurchasedTitle"; }
    const char* textKey() const override { return "popUpGiftPurchasedText"; }
    const char* postKey() const override { return "socialPostGiftPurchased"; }
};
