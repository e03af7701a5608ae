import QtQuick

// A stretchable piece of art sized freely: its rectangles grow with the size it is
// given, so rounded corners keep their shape. The piece is taken once, when the item is
// complete; a later change of mc has no effect. Without a size it shows nothing.
Item {
    id: group

    property string mc
    property string taken: ""

    Component.onCompleted: {
        if (group.taken.length === 0 && group.mc.length > 0)
            group.taken = group.mc;
    }

    Art {
        anchors.fill: parent
        name: group.taken
        stretches: true
        visible: group.width > 0 && group.height > 0
    }
}
