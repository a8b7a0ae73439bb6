import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Desktop
import Starvale.Ui

// A pill, filled with gold when `primary`.
PcTap {
    id: button

    property bool primary: false
    property string iconName
    property int fontSize: 15
    readonly property color ink: primary ? Glam.goldInk : Glam.lightGold

    implicitWidth: Math.round(200 * Theme.zoom)
    implicitHeight: Math.round(48 * Theme.zoom)
    radius: height / 2
    color: PcColors.card
    borderColor: primary ? "transparent" : Glam.border
    opacity: enabled ? 1 : 0.4
    hoverEffect: enabled

    GlamGoldFill { visible: button.primary; radius: button.radius }

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 20 * Theme.zoom)
        spacing: Math.round(6 * Theme.zoom)

        Icon { visible: name !== ""; name: button.iconName; size: label.font.pixelSize + 5; color: button.ink }
        PcLine {
            id: label
            Layout.fillWidth: true
            text: button.text
            color: button.ink
            font { pixelSize: Theme.sizes.flowing(button.fontSize); weight: Font.ExtraBold }
        }
    }
}
