pragma Singleton
import QtQuick

// The brand's word and colours, which do not follow the theme.
QtObject {
    readonly property string word: "STARVALE"
    readonly property color gold: "#C9AD78"
    readonly property color ivory: "#F3EFE7"
    readonly property color rule: "#49443D"
}
