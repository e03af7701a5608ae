import QtQuick
import "parts"

// A won match: rays behind the player, and the share button.
GroupGameResultSheet {}
