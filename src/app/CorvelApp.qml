import QtQuick
import Starvale.Desktop
import Starvale.Ui

// One account's application frame: its pages, and the overlays that every page gets.
FocusScope {
    id: root

    required property Navigator navigator

    focus: true

    NavigatorView {
        anchors.fill: parent
        focus: true
        navigator: root.navigator
    }

    GlamGuideCallLayer {
        anchors.fill: parent
        navigator: root.navigator
    }

    PcSubpageHomeOverlay {
        navigator: root.navigator
    }
}
