import QtQuick as Q

// Every label of the client shows its text as it stands: markup that comes from the
// server or another player is never interpreted, and an <img> in it is never fetched.
// Files that import this module after QtQuick get this Text in place of Qt's.
Q.Text {
    textFormat: Q.Text.PlainText
}
