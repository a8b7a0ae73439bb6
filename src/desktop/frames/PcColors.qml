pragma Singleton
import QtQuick

// What the desktop pages need besides the palette of `Glam`.
QtObject {
    readonly property color ground: "#0B0612"
    readonly property color bar: "#170B26"
    readonly property color card: "#1C0F2E"
    readonly property color well: "#120820"
    readonly property color hairline: "#33F2C25A"
    readonly property color caption: "#B3A5C4"
    readonly property color lime: "#D4FF4F"
    readonly property color ink: "#24122E"
    readonly property color edit: "#FF3D9A"
}
