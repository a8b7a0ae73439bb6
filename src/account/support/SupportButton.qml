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

    implicitWidth: 200
    implicitHeight: 48
    radius: height / 2
    color: PcColors.card
    borderColor: primary ? "transparent" : Glam.border
    opacity: enabled ? 1 : 0.4
    hoverEffect: enabled

    GlamGoldFill { visible: button.primary; radius: button.radius }

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 20)
        spacing: 6

        Icon { visible: name !== ""; name: button.iconName; size: button.fontSize + 5; color: button.ink }
        PcLine { Layout.fillWidth: true; text: button.text; color: button.ink; font { pixelSize: button.fontSize; weight: Font.ExtraBold } }
    }
}
