import QtQuick

// The note of a gift that went during a match.
GiftNoteFrame {
    objectName: "GroupGiftPurchasedSmall"
}
