import QtQuick

// A player of the givers and recipients boards, with the gift mark.
TopRow {
    mark: "MCUserInfoGiftBg"
    markIcon: "MCIconGift"
}
