// A long chain, turned at both ends, fitted onto the felt.
import QtQuick
import "parts"

BoardMoment { moment: "chain" }
