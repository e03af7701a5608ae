import QtQuick

// The note of a gift that came during a match; a tap gives one back.
GiftNoteFrame {
    objectName: "GroupGiftReceivedSmall"
}
