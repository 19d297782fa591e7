import QtQuick
import QtQuick.Controls
import Corvalen

// A pop-up choice of texts (`model` is a list of texts): the quiet bordered surface of a secondary button
// with the chosen text and a chevron, and a list in the menu's look. Space, Return or Alt+Down open it;
// Up and Down choose without opening, unless `arrowsOpen` (a choice that takes effect at once and is hard
// to take back: the arrows open the list, where each option is heard before Return takes it).
// `activated(index)` tells a choice the user made. To a screen reader the box reads its choice (and `note`,
// what the window says of it beside it), an open list each option as the keys reach it, and a closed box
// the choice the arrows brought as it changes (a reader says nothing of a description changed under the
// focus).
ComboBox {
    id: box

    // What the window shows about the choice beside the box (the schedule's state, or why it cannot run).
    property string note
    property bool arrowsOpen: false

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font.pixelSize: Theme.callout
    implicitHeight: 26
    leftPadding: 10
    rightPadding: 26
    Accessible.role: Accessible.ComboBox
    Accessible.description: note.length > 0 ? displayText + ". " + note : displayText

    // The keyboard stays on the box while its list is open; the reader follows the highlight.
    SpokenFocus {
        owner: box
        target: box.popup.opened ? list.currentItem : null
    }

    Keys.onPressed: (event) => {
        if (box.arrowsOpen && !box.popup.visible && (event.key === Qt.Key_Up || event.key === Qt.Key_Down)) {
            box.popup.open()
            event.accepted = true
        }
    }

    // A choice made on the closed box, heard as it is made. (A choice from the open list is heard as the
    // list closes and the focus is told back on the box.)
    onDisplayTextChanged: if (box.activeFocus && !box.popup.visible) choiceAnnouncer.announce()
    Item {
        id: spokenChoice
        objectName: "spokenChoice"
        property bool told: false
        width: 1
        height: 1
        visible: told
        Accessible.role: Accessible.Notification
        Accessible.name: box.Accessible.name.length > 0 ? box.Accessible.name + ": " + box.displayText
                                                        : box.displayText
        Announcer {
            id: choiceAnnouncer
            target: spokenChoice
            onTelling: spokenChoice.told = true
        }
    }

    contentItem: Text {
        text: box.displayText
        font: box.font
        color: Theme.primary
        opacity: box.enabled ? 1 : 0.45
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    indicator: Symbol {
        x: box.width - width - 9
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.up"
        rotation: box.popup.visible ? 0 : 180
        size: 10
        color: Theme.secondary
        opacity: box.enabled ? 1 : 0.45
    }
    background: Rectangle {
        implicitWidth: 160
        radius: 6
        color: box.hovered && box.enabled ? Theme.alpha(Theme.secondary, 0.14) : Theme.alpha(Theme.secondary, 0.08)
        border.width: 1
        border.color: Theme.alpha(Theme.separator, 0.9)
        opacity: box.enabled ? 1 : 0.6
        FocusRing {
            control: box
            radius: 8
        }
    }
    // The widest choice, measured from the texts: the list's own rows take the list's width, so the
    // pop-up cannot size itself from them.
    readonly property real widestChoice: {
        let widest = 0
        const texts = model && model.length !== undefined ? model : []
        for (let k = 0; k < texts.length; ++k)
            widest = Math.max(widest, choiceMetrics.advanceWidth(String(texts[k])))
        return Math.ceil(widest)
    }
    FontMetrics {
        id: choiceMetrics
        font.pixelSize: Theme.callout
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: 26
        leftPadding: 8
        rightPadding: 8
        highlighted: box.highlightedIndex === index
        Accessible.name: modelData
        Accessible.selectable: true
        Accessible.selected: box.currentIndex === index
        contentItem: Row {
            spacing: 6
            Symbol {
                name: "checkmark"
                size: 11
                color: row.highlighted ? "white" : Theme.primary
                opacity: box.currentIndex === row.index ? 1 : 0
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: row.modelData
                font.pixelSize: Theme.callout
                color: row.highlighted ? "white" : Theme.primary
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        background: Rectangle {
            radius: 5
            color: row.highlighted ? Theme.accent : "transparent"
        }
    }
    popup: Popup {
        // Wider than the box, it grows towards the leading side, and the window's edges hold it in.
        y: box.height + 2
        x: Math.min(0, box.width - width)
        margins: 6
        width: Math.max(box.width, box.widestChoice + 11 + 6 + 16 + leftPadding + rightPadding)
        implicitHeight: list.contentHeight + topPadding + bottomPadding
        padding: 5
        contentItem: ListView {
            id: list
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }
        background: Rectangle {
            radius: 8
            color: Theme.dark ? Qt.lighter(Theme.window, 1.25) : Theme.window
            border.width: 1
            border.color: Theme.alpha(Theme.separator, Theme.dark ? 1 : 0.9)
            DialogShadow {
                radius: parent.radius
                depth: 2
                strength: Theme.dark ? 0.45 : 0.16
            }
        }
    }
}
