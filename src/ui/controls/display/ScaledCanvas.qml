import QtQuick
import Starvale.Ui

// Lays its children out on a canvas designed at a fixed size, fitted to its own size at the top centre.
// The canvas is laid out at the size it is drawn, never scaled as a picture: its children multiply their
// design lengths by `u` (inherited below as `Theme.zoom`), and their texts take `Theme.sizes.text(size)`.
// So every text is drawn at its final size, never below a legible one, and what a screen reader is told of
// a control's place is where it is drawn.
Item {
    id: root

    default property alias content: canvas.data
    property real canvasWidth: 1840
    property real canvasHeight: 974
    property real minimumScale: 0
    property real maximumScale: Infinity
    readonly property real canvasScale: Math.max(minimumScale,
        Math.min(maximumScale, width / canvasWidth, height / canvasHeight))
    // A design length times `u` is its length in the window.
    readonly property real u: canvasScale > 0 ? canvasScale : 1
    // The canvas as it is drawn, which a child's `parent` also is.
    readonly property alias drawnWidth: canvas.width
    readonly property alias drawnHeight: canvas.height

    implicitWidth: canvasWidth
    implicitHeight: canvasHeight

    Item {
        id: canvas
        x: Math.round((root.width - width) / 2)
        width: root.canvasWidth * root.u
        height: root.canvasHeight * root.u
        Theme.zoom: root.u
    }
}
