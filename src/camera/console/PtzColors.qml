pragma Singleton
import QtQuick

QtObject {
    readonly property color recording: "#FF3B5C"
    readonly property color dimmed: "#66A898BA"
    readonly property color key: "#2A1542"
    readonly property color keyRim: "#38FFFFFF"
    // By camera number; 0 is the unused rest of a take.
    readonly property var contiCamColors: ["#0DFFFFFF", "#4A2B5E", "#31223F", "#2B3F5E", "#5C3A2A", "#2B5446"]
}
