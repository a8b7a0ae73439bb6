import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The picture of a `PcNamedSlot`; without one, a panel that names the slot.
Rectangle {
    id: holder

    required property var slot
    property alias bottomRadius: picture.bottomRadius
    property alias decodeWidth: picture.cacheWidth

    color: "black"

    Loader {
        anchors.fill: parent
        active: holder.slot.image === ""

        sourceComponent: GradientBox {
            radius: holder.radius
            colors: ["#5B2386", "#2A1043", "#4A123F"]

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: name.top
                name: "auto_awesome"
                size: Math.round(22 * Theme.zoom)
                color: Glam.gold
            }

            AppText {
                id: name
                anchors.centerIn: parent
                anchors.verticalCenterOffset: Math.round(12 * Theme.zoom)
                text: holder.slot.id
                color: Qt.alpha(Glam.lilac, 0.6)
                font.pixelSize: 10
            }
        }
    }

    PcImage {
        id: picture
        anchors.fill: parent
        reference: holder.slot.image
        editKey: holder.slot.editKey
        radius: holder.radius
    }
}
