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

    Text {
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
