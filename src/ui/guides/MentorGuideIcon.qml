import QtQuick
import Starvale.Ui

// A character's portrait as the button that opens and closes a guide.
HoverButton {
    id: control

    property int character: GuideCharacter.Vevu
    property bool open: false

    tooltip: (character === GuideCharacter.Vevu ? Lang.tr("루미") : Lang.tr("리오")) + " · "
             + (open ? Lang.tr("안내 닫기") : Lang.tr("안내 다시 보기"))
    radius: 10
    padding: 2
    reserveSpace: false

    contentItem: GuidePortrait { character: control.character; size: 44; radius: 8 }

    Rectangle {
        z: 1
        anchors.fill: parent
        radius: control.radius
        color: "transparent"
        border.color: "#CAFF35"
        border.width: 2

        Rectangle {
            x: parent.width - width - 2
            y: parent.height - height - 2
            width: 16
            height: 16
            radius: 8
            visible: control.open
            color: "#EE101010"

            Icon { anchors.centerIn: parent; name: "close"; size: 14; color: "white" }
        }
    }

    FocusRing { visible: control.visualFocus; radius: control.radius }
}
