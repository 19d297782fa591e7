import QtQuick
import QtQuick.Controls

ApplicationWindow {
    objectName: "main"
    title: "Corvalen"
    width: 1240
    height: 820
    minimumWidth: 980
    minimumHeight: 640
    visible: true
}
