import QtQuick
import QtQuick.Layouts
import Corvalen

// The page's first lines: how full the disk is with its health, then where the space went.
ColumnLayout {
    id: header

    property OverviewPage page

    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Text {
            objectName: "overviewHeadline"
            Layout.maximumWidth: header.width - (badge.visible ? badge.width + 12 : 0)
            text: header.page.headline
            color: Theme.primary
            font.pixelSize: Theme.largeTitle
            font.weight: Font.Bold
            elide: Text.ElideRight
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
        }
        HealthBadge {
            id: badge
            visible: App.health !== ""
            health: App.health !== "" ? App.health : "healthy"
        }
        Item { Layout.fillWidth: true }
    }
    Text {
        objectName: "overviewSummary"
        Layout.fillWidth: true
        text: header.page.summary
        color: Theme.secondary
        font.pixelSize: Theme.body
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Text {
        objectName: "overviewAsScanned"
        Layout.fillWidth: true
        visible: text.length > 0
        text: header.page.asScannedNote
        color: Theme.secondary
        font.pixelSize: Theme.callout
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
