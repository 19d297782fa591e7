import QtQuick
import QtQuick.Controls
import Corvalen

// An alert: a ThemedDialog with a message under its title, the warning symbol by default. The message is
// plain text and wraps.
ThemedDialog {
    id: alert

    property string message

    symbol: "exclamationmark.triangle.fill"
    bodyWidth: 360
    // An alert that is all title has no content: the buttons follow the title without the room a message
    // would have taken.
    contentHeight: message.length > 0 ? messageText.implicitHeight : 0
    topPadding: message.length > 0 ? 16 : 4
    bottomPadding: message.length > 0 ? 16 : 6

    Text {
        id: messageText
        objectName: "message"
        width: alert.availableWidth
        visible: text.length > 0
        text: alert.message
        color: Theme.primary
        font.pixelSize: Theme.body
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
