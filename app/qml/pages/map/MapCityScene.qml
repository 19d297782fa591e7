import QtQuick
import QtQuick3D
import QtQuick3D.Helpers
import Corvalen

// The 3D city itself: the focused folder's largest children as boxes on a ground plate (one Model per box,
// so each can be picked), orbited around (0, 0.08, 0). The scene is 100 times the city's units, the size of
// the built-in cube. Labels are 2D texts over the view that let clicks through to their boxes; a click
// selects the box under it (or clears the selection), a double click opens it. With the keyboard focus,
// the arrows orbit and + / - zoom; a press anywhere on the city gives it the keyboard, as the rings and the
// blocks take it. Made once per window and kept between visits (MapCityView shows it): each showing hands
// it the page's navigator and starts the camera afresh. Before its first showing it may be drawn once out
// of sight with two stand-in boxes (`warm`), so that showing finds their shaders and pipelines made.
Item {
    id: view

    property MapNavigator navigator
    readonly property real unit: 100
    // The focus came from a press, not from the keyboard: no focus ring then.
    property bool pressFocus: false
    // Drawn out of sight with the stand-in boxes, before any page shows it.
    property bool warming: false

    function warm() {
        warming = true
    }

    function takeKeyboard() {
        pressFocus = true
        scene.forceActiveFocus(Qt.MouseFocusReason)
    }

    // A new showing: the navigator of the page that shows it, and the camera where it starts.
    function show(navigator) {
        warming = false
        view.navigator = navigator
        pressFocus = false
        origin.eulerRotation = Qt.vector3d(city.startPitch, city.startYaw, 0)
        camera.z = city.startDistance * view.unit
    }

    MapCityModel {
        id: city
        objectName: "mapCityModel"
        navigator: view.navigator
        accent: Theme.accent
    }

    View3D {
        id: scene
        objectName: "mapCity"
        anchors.fill: parent
        camera: camera
        // Out of sight while warming: not a place for the keyboard or a screen reader then.
        activeFocusOnTab: !view.warming
        onActiveFocusChanged: if (!activeFocus) view.pressFocus = false
        Accessible.ignored: view.warming
        Accessible.role: Accessible.Graphic
        Accessible.name: view.navigator ? view.navigator.accessibleLabel : ""
        Accessible.description: qsTranslate("Corvalen", "Arrow keys orbit, + and - zoom, Home goes back to the start")

        // The camera from the keyboard, as the mouse moves it.
        Keys.onPressed: (event) => {
            const next = city.cameraAfterKey(event.key, origin.eulerRotation.x, origin.eulerRotation.y,
                                             camera.z / view.unit)
            if (next === undefined) return
            origin.eulerRotation = Qt.vector3d(next.x, next.y, 0)
            camera.z = next.z * view.unit
            event.accepted = true
        }

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }

        DirectionalLight {
            id: sun
            position: Qt.vector3d(1.4 * view.unit, 3 * view.unit, 1.8 * view.unit)
            brightness: 1.1
            ambientColor: Qt.rgba(0.45, 0.45, 0.45, 1)
            // Facing the origin from (1.4, 3, 1.8).
            eulerRotation: Qt.vector3d(-52.76, 37.87, 0)
        }

        Node {
            id: origin
            objectName: "mapCityOrigin"
            position: Qt.vector3d(0, city.targetY * view.unit, 0)
            eulerRotation: Qt.vector3d(city.startPitch, city.startYaw, 0)
            onEulerRotationChanged: {
                const pitch = city.clampPitch(eulerRotation.x)
                if (pitch !== eulerRotation.x) eulerRotation.x = pitch
            }

            PerspectiveCamera {
                id: camera
                objectName: "mapCityCamera"
                z: city.startDistance * view.unit
                fieldOfView: city.fieldOfView
                fieldOfViewOrientation: city.horizontalField(scene.width, scene.height)
                                        ? PerspectiveCamera.Horizontal : PerspectiveCamera.Vertical
                clipNear: 1
                clipFar: 10000
                onZChanged: {
                    const distance = city.clampDistance(z / view.unit) * view.unit
                    if (Math.abs(distance - z) > 1e-6) z = distance
                }
            }
        }

        Model {
            objectName: "mapCityGround"
            source: "#Cube"
            position: Qt.vector3d(0, -0.01 * view.unit, 0)
            scale: Qt.vector3d(1.08, 0.02, 1.08)
            pickable: true
            materials: PrincipledMaterial {
                baseColor: city.groundColor
                roughness: 0.8
            }
        }

        // A box of each kind the city draws (plain, and the selected one with its own light), made like
        // the city's own.
        Repeater3D {
            model: view.warming ? 2 : 0
            delegate: Model {
                required property int index
                geometry: ChamferedBox {
                    size: Qt.vector3d(0.2, 0.2, 0.2)
                    chamfer: 0.01
                }
                pickable: true
                position: Qt.vector3d((index - 0.5) * 0.4 * view.unit, 0.1 * view.unit, 0)
                scale: Qt.vector3d(view.unit, view.unit, view.unit)
                materials: PrincipledMaterial {
                    baseColor: city.groundColor
                    emissiveFactor: index === 0 ? Qt.vector3d(0, 0, 0) : Qt.vector3d(0.2, 0.2, 0.2)
                    roughness: 0.5
                }
            }
        }

        Repeater3D {
            id: boxes
            model: city
            delegate: Model {
                required property int arcIndex
                required property real boxX
                required property real boxZ
                required property real boxWidth
                required property real boxLength
                required property real boxHeight
                required property color boxColor
                required property color boxGlow
                required property real boxChamfer
                // In the city's units, scaled as a whole so the cut edges keep their size.
                geometry: ChamferedBox {
                    size: Qt.vector3d(boxWidth, boxHeight, boxLength)
                    chamfer: boxChamfer
                }
                pickable: true
                position: Qt.vector3d(boxX * view.unit, boxHeight / 2 * view.unit, boxZ * view.unit)
                scale: Qt.vector3d(view.unit, view.unit, view.unit)
                materials: PrincipledMaterial {
                    baseColor: boxColor
                    emissiveFactor: Qt.vector3d(boxGlow.r, boxGlow.g, boxGlow.b)
                    roughness: 0.5
                }
            }
        }
    }

    Item {
        anchors.fill: scene
        FocusRing {
            control: scene
            shown: scene.activeFocus && !view.pressFocus
            radius: 16
        }
    }

    OrbitCameraController {
        anchors.fill: scene
        origin: origin
        camera: camera
        panEnabled: false
        // Its own tap takes the focus for itself, which handles no key: the city takes it.
        onActiveFocusChanged: if (activeFocus) view.takeKeyboard()
    }

    TapHandler {
        // Also a press that goes on into a drag (the orbit) hands the keyboard over.
        onPressedChanged: if (pressed) view.takeKeyboard()
        onTapped: (eventPoint, button) => {
            const arc = city.pickedArc(scene.pick(eventPoint.position.x, eventPoint.position.y).objectHit)
            if (tapCount >= 2) {
                if (arc >= 0 && view.navigator) view.navigator.open(arc)
            } else if (view.navigator) {
                view.navigator.select(arc)
            }
        }
    }

    // The labels follow the camera: their places are worked out again whenever it moves.
    Item {
        anchors.fill: scene
        enabled: false
        // A label's outlined text has a material of its own, made with the stand-in boxes'.
        Text {
            visible: view.warming
            text: "0"
            color: city.labelColor
            font.pixelSize: Theme.caption
            font.weight: Font.DemiBold
            style: Text.Outline
            styleColor: Theme.alpha(Theme.dark ? "black" : "white", 0.35)
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
        Repeater {
            model: city
            delegate: Text {
                objectName: "mapCityLabel"
                required property string label
                required property int arcIndex
                required property real boxX
                required property real boxZ
                required property real boxHeight
                readonly property vector3d anchor: {
                    origin.eulerRotation; camera.z; scene.width; scene.height
                    return scene.mapFrom3DScene(Qt.vector3d(boxX * view.unit, (boxHeight + 0.008) * view.unit,
                                                            boxZ * view.unit))
                }
                visible: label !== "" && anchor.z > 0
                x: anchor.x - width / 2
                y: anchor.y - height
                text: label
                color: city.labelColor
                font.pixelSize: Theme.caption
                font.weight: Font.DemiBold
                style: Text.Outline
                styleColor: Theme.alpha(Theme.dark ? "black" : "white", 0.35)
                textFormat: Text.PlainText
                Accessible.ignored: true
            }
        }
    }

    MapCityCard {
        objectName: "mapCityCard"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: Math.min(240, view.width - 24)
        visible: city.cardShown
        navigator: view.navigator
        city: city
    }
}
