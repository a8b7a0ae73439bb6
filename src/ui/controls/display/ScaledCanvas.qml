import QtQuick

// Lays its children out on a canvas of fixed size and scales that to fit, at the top centre.
Item {
    id: root

    default property alias content: canvas.data
    property real canvasWidth: 1840
    property real canvasHeight: 974
    property real minimumScale: 0
    property real maximumScale: Infinity
    readonly property real canvasScale: Math.max(minimumScale,
        Math.min(maximumScale, width / canvasWidth, height / canvasHeight))

    implicitWidth: canvasWidth
    implicitHeight: canvasHeight

    Item {
        id: canvas
        x: Math.round((root.width - width * scale) / 2)
        width: root.canvasWidth
        height: root.canvasHeight
        scale: root.canvasScale
        transformOrigin: Item.TopLeft
    }
}
