import QtQuick
import QtQuick.Layouts
import Corvalen

// One row of the Uninstall sheet's list: its tick, title, shortened path, badge and size.
RowLayout {
    id: item

    property string title
    property string detail
    // The title and the path as a screen reader reads them: each byte of a name that is not text told apart.
    property string spokenTitle: title
    property string spokenDetail: detail
    property string sizeText
    property string badgeText
    property color badgeTint: Theme.secondary
    property bool checked
    // The tick's name for assistive technology ("Include Caches").
    property string tickName: qsTranslate("Corvalen", "Include %1").arg(spokenTitle)

    signal toggled(bool on)

    spacing: 10

    TickBox {
        objectName: "tick"
        checked: item.checked
        enabled: item.enabled
        Accessible.name: item.tickName
        onClicked: item.toggled(!item.checked)
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 1
        Text {
            Layout.fillWidth: true
            text: item.title
            Accessible.name: item.spokenTitle
            color: Theme.primary
            font.pixelSize: Theme.body
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        Text {
            Layout.fillWidth: true
            text: item.detail
            Accessible.name: item.spokenDetail
            color: Theme.secondary
            font.pixelSize: Theme.caption
            elide: Text.ElideMiddle
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
    }
    Badge {
        visible: item.badgeText.length > 0
        text: item.badgeText
        tint: item.badgeTint
    }
    Text {
        text: item.sizeText
        color: Theme.secondary
        font.pixelSize: Theme.body
        textFormat: Text.PlainText
    }
}
