import QtQuick
import Corvalen

// The user's face: the profile photo, or the initials in white on the brand gradient, as a circle of
// `size` points with a faint white rim.
Item {
    id: avatar

    property real size: 43
    // The photo's URL, empty for none.
    property url photo
    // The photo as a picture in memory (the profile store's `photo`); it wins over `photo` when not null.
    property var image
    property string initials
    // The name it stands for, for accessibility.
    property string name
    readonly property real rim: Format.avatarRim(size)

    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        visible: !photoImage.ready
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: Theme.avatarMint }
            GradientStop { position: 0.5; color: Theme.blue }
            GradientStop { position: 1; color: Theme.purple }
        }
        rotation: -45
        Text {
            objectName: "initials"
            // The avatar reads the whole name.
            Accessible.ignored: true
            anchors.centerIn: parent
            rotation: 45
            text: avatar.initials
            color: "white"
            font.pointSize: Theme.points(Format.avatarInitialsSize(avatar.size))
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
    }

    CirclePhoto {
        id: photoImage
        objectName: "photo"
        anchors.fill: parent
        source: avatar.photo
        image: avatar.image
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: avatar.rim
        border.color: Qt.rgba(1, 1, 1, 0.25)
    }
}
