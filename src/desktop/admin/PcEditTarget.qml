import QtQuick
import QtQuick.Templates as T
import Starvale.Desktop
import Starvale.Ui

// Put it inside a picture: in edit mode it frames its parent, and a click opens the media editor for `editKey`.
Loader {
    id: target

    property string editKey

    anchors.fill: parent
    z: 10
    active: Pc.editMode && editKey.trim() !== ""

    sourceComponent: T.Button {
        id: surface
        objectName: "edit-" + target.editKey.trim()
        text: Lang.tr("편집")
        Accessible.name: text
        onClicked: Pc.editPicture(target, target.editKey)

        background: Rectangle {
            color: surface.hovered || surface.visualFocus ? Qt.alpha(PcColors.edit, 0.18) : "transparent"
            border.color: PcColors.edit
            border.width: 2
        }

        PcTag {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 3
            text: surface.text
            color: PcColors.edit
            textColor: "white"
            border.width: 0
            radius: 4
        }

        HandCursor {}
    }
}
