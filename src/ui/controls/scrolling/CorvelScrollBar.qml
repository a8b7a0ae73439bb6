import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// A slim bar that shows whenever there is something to scroll: `T.ScrollBar.vertical: CorvelScrollBar {}`.
T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    padding: hovered || pressed ? 2 : 4
    minimumSize: Math.min(1, 40 / Math.max(1, horizontal ? width : height))
    visible: policy !== T.ScrollBar.AlwaysOff && size > 0 && size < 0.999
    hoverEnabled: true

    contentItem: Rectangle {
        radius: 4
        color: Theme.colors.gold
        opacity: bar.pressed ? 0.95 : bar.hovered ? 0.75 : 0.4
    }
}
