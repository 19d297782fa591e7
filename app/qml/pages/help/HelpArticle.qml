import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The chosen topic: its header (the manual's banner for "welcome"), its blocks, and links to the topics
// before and after it in the whole manual.
Column {
    id: article

    required property HelpPage page
    readonly property var topic: page.topic
    // The blocks are made once this is true (the page's first frame has shown).
    property bool blocksShown: true

    spacing: 16

    // Header
    Item {
        width: article.width
        implicitHeight: (article.topic.id === "welcome" ? banner.implicitHeight : heading.implicitHeight) + 4

        RowLayout {
            id: banner
            objectName: "manualBanner"
            visible: article.topic.id === "welcome"
            width: article.width
            spacing: 18
            AppIconView {
                size: 84
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: qsTranslate("Corvalen", "Corvalen Manual")
                    color: Theme.primary
                    font.pixelSize: Theme.largeTitle
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTranslate("Corvalen", "Everything you need, from your first scan to the command line.")
                    color: Theme.secondary
                    font.pixelSize: Theme.body
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                RowLayout {
                    objectName: "developerHint"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: article.page.showsDeveloperHint
                    spacing: 5
                    Symbol {
                        Layout.alignment: Qt.AlignTop
                        name: "chevron.left.forwardslash.chevron.right"
                        size: Theme.caption
                        color: Theme.secondary
                    }
                    HelpRichText {
                        Layout.fillWidth: true
                        page: article.page
                        markdown: qsTranslate("Corvalen", "Writing code? Turn on **Developer details** in the toolbar for paths, commands and internals.")
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                    }
                }
            }
        }

        ColumnLayout {
            id: heading
            visible: article.topic.id !== "welcome"
            width: article.width
            spacing: 6
            RowLayout {
                spacing: 5
                Symbol {
                    name: article.topic.symbol || ""
                    size: Theme.caption
                    color: Theme.accent
                }
                Text {
                    text: (article.topic.section || "").toUpperCase()
                    color: Theme.accent
                    font.pixelSize: Theme.caption
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Text {
                objectName: "topicTitle"
                Layout.fillWidth: true
                text: article.topic.title || ""
                color: Theme.primary
                font.pixelSize: Theme.largeTitle
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                text: article.topic.summary || ""
                color: Theme.secondary
                font.pixelSize: Theme.title3
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Repeater {
        objectName: "blocks"
        model: article.blocksShown ? article.page.blocks : []
        HelpBlock {
            width: article.width
            page: article.page
        }
    }

    // Footer
    Column {
        width: article.width
        spacing: 0
        visible: (article.topic.id || "").length > 0
        Item {
            width: 1
            height: 12
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.alpha(Theme.separator, 0.6)
        }
        RowLayout {
            width: parent.width
            spacing: 8
            HelpFooterLink {
                objectName: "previousTopic"
                visible: (article.topic.previousId || "").length > 0
                text: article.topic.previousTitle || ""
                Accessible.name: qsTranslate("Corvalen", "Previous topic: %1").arg(text)
                symbol: "chevron.left"
                onClicked: article.page.choose(article.topic.previousId)
            }
            Item {
                Layout.fillWidth: true
            }
            HelpFooterLink {
                objectName: "nextTopic"
                visible: (article.topic.nextId || "").length > 0
                text: article.topic.nextTitle || ""
                Accessible.name: qsTranslate("Corvalen", "Next topic: %1").arg(text)
                symbol: "chevron.right"
                symbolAfter: true
                onClicked: article.page.choose(article.topic.nextId)
            }
        }
    }
}
