import QtQuick
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

// A square key of the desk, with an icon. `text` is its accessible name.
PcTap {
    id: key

    property alias iconName: sign.name

    implicitWidth: 56
    implicitHeight: 56
    radius: 12
    color: PtzColors.key
    borderColor: PtzColors.keyRim
    hoverEffect: enabled

    Icon {
        id: sign
        anchors.centerIn: parent
        size: Math.round(key.height * 0.5)
        color: key.enabled ? "white" : PtzColors.dimmed
    }
}
