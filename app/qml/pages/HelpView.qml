import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "help": the topics with their search at the left, the chosen topic's article at
// the right under a bar with its title and the "Developer details" switch. The chosen topic is
// App.helpTopic, so menus and other pages open a topic by setting it.
Item {
    id: view
    objectName: "page.help"

    HelpPage {
        id: help
        objectName: "helpPage"
        model: App
    }

    // The page's frame (the search, the bar, the article's header) shows in the first frame; the topic rows
    // and the article's blocks, most of the page's making, are made in the next one.
    AfterFirstFrame { id: firstFrame }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        HelpSidebar {
            Layout.preferredWidth: 236
            Layout.minimumWidth: 236
            Layout.maximumWidth: 236
            Layout.fillHeight: true
            page: help
            listed: firstFrame.passed
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.alpha(Theme.separator, 0.6)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The topic's name beside the page's title, and the switch for developer details.
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 14
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                spacing: 12
                Text {
                    objectName: "helpSubtitle"
                    Layout.fillWidth: true
                    text: help.topic.title || "" // qmllint disable type
                    color: Theme.secondary
                    font.pixelSize: Theme.callout
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                HelpDetailsToggle {
                    objectName: "developerDetails"
                    checked: help.developerDetails
                    onToggled: help.developerDetails = checked
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.alpha(Theme.separator, 0.6)
            }

            Flickable {
                id: pane
                objectName: "helpArticlePane"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: width
                contentHeight: frame.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AlwaysOn
                }

                // Limited to 760 wide with its padding, and centred in the pane.
                Item {
                    id: frame
                    width: Math.min(760, pane.width)
                    x: Math.max(0, (pane.width - width) / 2)
                    height: article.implicitHeight + 56
                    HelpArticle {
                        id: article
                        objectName: "helpArticle"
                        x: 36
                        y: 28
                        width: frame.width - 72
                        page: help
                        blocksShown: firstFrame.passed
                    }
                }
            }
        }
    }

    // A new topic starts at its top (the page's first topic is already there).
    Connections {
        target: help
        function onTopicChanged() {
            pane.contentY = 0
        }
    }
}
