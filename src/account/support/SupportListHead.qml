import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// The heading of what the service keeps for the member, with the button that reads it again and its progress.
ColumnLayout {
    id: head

    required property SupportScreen model
    property alias title: heading.text
    property alias refreshText: refresh.text

    signal refreshRequested

    spacing: Math.round(8 * Theme.zoom)

    RowLayout {
        SupportHead { id: heading }

        SupportButton {
            id: refresh
            objectName: "support-refresh"
            implicitHeight: Math.round(40 * Theme.zoom)
            enabled: head.model.sameUser && !head.model.busy
            iconName: "refresh"
            onClicked: head.refreshRequested()
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Math.round(2 * Theme.zoom)

        ProgressLine { anchors.fill: parent; visible: head.model.busy }
    }
}
