import QtQuick

// A gift that went: the receiver and the gift.
GiftFrame {
    objectName: "GroupGiftPurchased"
}
