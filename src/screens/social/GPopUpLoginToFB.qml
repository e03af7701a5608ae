import QtQuick
import Tesselo.Screens

// The prompt to connect to the social network: the lobby's message box with OK and
// Cancel under its own name.
GroupPopUp {
    objectName: "GPopUpLoginToFB"
}
