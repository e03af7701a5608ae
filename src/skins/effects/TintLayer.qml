import QtQuick
import Tesselo.Skins

// What a control's layer is lent while its Tint shows. A layer makes its effect in the
// context its component was declared in, so the component is declared here in QML.
QtObject {
    readonly property Component effect: Component {
        TintEffect {}
    }
}
