import QtQuick

// The application's own icon at `size` points square.
Item {
    property real size: 64
    readonly property alias status: image.status

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Accessible.ignored: true

    Image {
        id: image
        anchors.fill: parent
        source: "qrc:/corvalen/resources/com.morvex.Corvalen.svg"
        sourceSize.width: Math.ceil(parent.size * 2)
        sourceSize.height: Math.ceil(parent.size * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
