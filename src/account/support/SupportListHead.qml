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

    spacing: 8

    RowLayout {
        SupportHead { id: heading }

        SupportButton {
            id: refresh
            objectName: "support-refresh"
            implicitHeight: 40
            enabled: head.model.sameUser && !head.model.busy
            iconName: "refresh"
            onClicked: head.refreshRequested()
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 2

        ProgressLine { anchors.fill: parent; visible: head.model.busy }
    }
}
