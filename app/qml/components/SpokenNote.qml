import QtQuick
import Corvalen

// Tells a screen reader the result of an action where nothing on screen says it (a copy, a deletion):
// say(text) announces the words once the window has settled (Announcer). Takes no room and shows nothing.
//   SpokenNote { id: note }  …  note.say(qsTranslate("Corvalen", "Copied"))
Item {
    id: note

    property string message
    property bool told: false

    function say(text) {
        message = text
        announcer.announce()
    }

    width: 1
    height: 1
    visible: told
    Accessible.role: Accessible.Notification
    Accessible.name: message

    Announcer {
        id: announcer
        target: note
        onTelling: note.told = true
    }
}
