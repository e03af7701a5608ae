#pragma once

#include "screens/gifts/GiftPopUp.h"

/// A gift the player received: who sent what. A tap on the giver, or the make-gift
/// button, gives a gift back through the shop.
class GroupGiftReceived : public GiftPopUp {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using GiftPopUp::GiftPopUp;

    QString view() const override { return QStringLiteral("gifts/GroupGiftReceived.qml"); }

    /// With a known giver: closes and opens the shop's gifts tab for the giver.
    Q_INVOKABLE void makeGift();
    /// The make-gift button.
    Q_INVOKABLE void onClickMakeGift();
    void onClickAvatar() override;

protected:
    const char* titleKey() const override { return "popUpGiftReceivedTitle"; }
    const char* textKey() const override { return "popUpGiftReceivedText"; }
    const char* postKey() const override { return "socialPostGiftReceived"; }
};
