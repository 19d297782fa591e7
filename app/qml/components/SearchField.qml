import QtQuick
import QtQuick.Controls
import Corvalen

// The search field of a page's toolbar: a magnifying glass, the text, and a clear button while it holds
// any. Every edit is announced at once (`edited`); there is no submit step. Escape empties a field that
// holds text and otherwise goes on to the page. Ctrl+F (and F1 on Help) finds it and gives it the focus.
TextField {
    id: field

    // What Shell.searchFieldIn looks for.
    readonly property bool pageSearch: true

    signal edited(string text)

    placeholderTextColor: Theme.tertiary
    color: Theme.primary
    selectionColor: Theme.alpha(Theme.accent, 0.35)
    selectedTextColor: Theme.primary
    font.pixelSize: Theme.callout
    leftPadding: 28
    rightPadding: clearButton.visible ? 26 : 8
    topPadding: 5
    bottomPadding: 5
    selectByMouse: true
    Accessible.name: placeholderText
    onTextEdited: field.edited(text)
    Keys.onEscapePressed: (event) => {
        if (text.length === 0) {
            event.accepted = false
            return
        }
        field.clear()
        field.edited("")
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 28
        radius: 7
        color: Theme.dark ? Theme.alpha(Theme.secondary, 0.16) : Theme.card
        border.width: 1
        border.color: field.activeFocus ? Theme.alpha(Theme.accent, 0.85)
                                        : Theme.alpha(Theme.separator, Theme.dark ? 0.9 : 1)
        Symbol {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            size: Theme.callout + 1
            color: Theme.secondary
        }
    }

    AbstractButton {
        id: clearButton
        objectName: "clearSearch"
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text.length > 0
        focusPolicy: Qt.NoFocus
        implicitWidth: 18
        implicitHeight: 18
        Accessible.name: qsTranslate("Corvalen", "Clear")
        contentItem: Symbol {
            name: "xmark.circle.fill"
            size: Theme.callout + 1
            color: Theme.tertiary
        }
        onClicked: {
            field.clear()
            field.edited("")
        }
    }
}
