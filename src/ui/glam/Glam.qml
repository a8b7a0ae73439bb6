pragma Singleton
import QtQuick

// The kit's palette, which does not follow the theme.
QtObject {
    readonly property color plum: "#13071F"
    readonly property color panel: "#CC1B0A2E"
    readonly property color gold: "#F2C25A"
    readonly property color lightGold: "#FFE08A"
    readonly property color goldInk: "#3A2206"
    readonly property color pink: "#FF4FB8"
    readonly property color violet: "#C86BFF"
    readonly property color lilac: "#F3D9FF"
    readonly property color muted: "#CDB6E0"
    readonly property color rule: "#59F2C25A"
    readonly property color border: "#8CF2C25A"
}
