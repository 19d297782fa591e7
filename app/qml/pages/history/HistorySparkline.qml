import QtQuick
import QtQuick.Shapes
import Corvalen

// A folder's sizes as a small orange line over a fading area, from points normalised in C++ (0 ... 1,
// y from the top).
Shape {
    id: spark

    property var points: []
    readonly property var placed: points.map(p => Qt.point(p.x * width, 1 + p.y * (height - 2)))

    implicitWidth: 110
    implicitHeight: 30
    Accessible.ignored: true

    ShapePath {
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: 0; y2: spark.height
            GradientStop { position: 0; color: Theme.alpha(Theme.orange, 0.35) }
            GradientStop { position: 1; color: Theme.alpha(Theme.orange, 0) }
        }
        PathPolyline {
            path: spark.placed.length > 0
                  ? spark.placed.concat([Qt.point(spark.placed[spark.placed.length - 1].x, spark.height),
                                         Qt.point(spark.placed[0].x, spark.height)])
                  : []
        }
    }
    ShapePath {
        strokeColor: Theme.orange
        strokeWidth: 1.5
        fillColor: "transparent"
        joinStyle: ShapePath.RoundJoin
        capStyle: ShapePath.RoundCap
        PathPolyline { path: spark.placed }
    }
}
