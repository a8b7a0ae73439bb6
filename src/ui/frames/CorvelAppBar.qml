import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The bar at the top of a page: the brand word above the title, and the page's actions at its end.
Item {
    id: root

    property string title
    default property alias actions: actionRow.data

    Layout.fillWidth: true
    implicitHeight: 72

    Column {
        anchors.centerIn: parent
        spacing: 2

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "STARVALE"
            color: Theme.colors.gold
            font.family: Theme.serifFamily
            font.pixelSize: 10
            font.letterSpacing: 2.4
        }

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            font.family: Theme.serifFamily
            font.pixelSize: 19
        }
    }

    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
