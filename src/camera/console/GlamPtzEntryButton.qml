import QtQuick
import Starvale.Camera
import Starvale.Ui

Item {
    id: entry

    required property PtzEntryModel model

    implicitWidth: button.implicitWidth
    implicitHeight: 68

    CorvelButton {
        id: button
        objectName: "pc-ptz-entry"
        y: 8
        width: parent.width
        variant: ButtonVariant.Outlined
        reserveSpace: false
        minimumHeight: 52
        iconName: "control_camera"
        text: Lang.koEn("PTZ 컨트롤 유닛 · 팬 · 틸트 · 줌", "PTZ control unit · pan · tilt · zoom")
        textColor: Glam.gold
        borderColor: Glam.gold
        onClicked: entry.model.openConsole()
    }
}
