import QtQuick
import QtQuick.Shapes

// A globe in thin lines, drawn on a grid of 24 × 24.
Item {
    id: glyph

    property real size: 24
    property color color: "white"

    width: size
    height: size
    layer.enabled: true
    layer.samples: 4

    Shape {
        scale: glyph.size / 24
        transformOrigin: Item.TopLeft

        ShapePath {
            strokeColor: glyph.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathAngleArc { centerX: 12; centerY: 12; radiusX: 10; radiusY: 10; sweepAngle: 360 }
            PathMove { x: 2; y: 12 }
            PathLine { x: 22; y: 12 }
            PathAngleArc { centerX: 12; centerY: 12; radiusX: 4; radiusY: 10; sweepAngle: 360 }
            PathAngleArc { centerX: 12; centerY: 12; radiusX: 9; radiusY: 6; sweepAngle: 360 }
        }
    }
}
