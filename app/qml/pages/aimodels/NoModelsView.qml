import QtQuick
import QtQuick.Layouts
import Corvalen

// What the AI Models page shows when no tool holds a model.
ColumnLayout {
    spacing: 8

    Item { Layout.preferredHeight: 40 }
    Symbol {
        Layout.alignment: Qt.AlignHCenter
        name: "brain"
        size: 40
        color: Theme.tertiary
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        text: qsTranslate("Corvalen", "No local models")
        color: Theme.primary
        font.pixelSize: Theme.title2
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    Text {
        Layout.fillWidth: true
        text: qsTranslate("Corvalen", "Models pulled with Ollama or downloaded in LM Studio and Hugging Face show up here.")
        color: Theme.secondary
        font.pixelSize: Theme.body
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
