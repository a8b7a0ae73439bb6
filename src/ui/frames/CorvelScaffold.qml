import QtQuick
import Starvale.Ui

// A page of the branded bar above a body of the page's own: its children anchor to what the bar leaves free.
Rectangle {
    default property alias content: body.data
    property alias title: bar.title
    property alias actions: bar.actions
    /// False for a page that stands another screen, with its own bar, in its place.
    property alias barVisible: bar.visible

    color: Theme.colors.background

    CorvelAppBar { id: bar; z: 1 }
    Item { id: body; anchors.fill: parent; anchors.topMargin: bar.visible ? bar.height : 0 }
}
