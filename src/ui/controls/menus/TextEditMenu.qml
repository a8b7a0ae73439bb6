import QtQuick
import Starvale.Ui

// Gives the text editor that is its parent a context menu, made when it is asked for.
MouseArea {
    id: area

    readonly property var editor: parent
    readonly property bool copyable: editor.selectedText !== "" && !editor.echoMode

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    cursorShape: Qt.IBeamCursor
    onClicked: mouse => {
        editor.forceActiveFocus(Qt.MouseFocusReason)
        editor.persistentSelection = true
        menuComponent.createObject(area).popup(area, mouse.x, mouse.y)
    }

    Component {
        id: menuComponent

        PopupMenu {
            id: menu

            onClosed: {
                area.editor.forceActiveFocus(Qt.PopupFocusReason)
                area.editor.persistentSelection = false
                menu.destroy()
            }

            PopupMenuItem {
                text: Lang.tr("잘라내기")
                enabled: area.copyable && !area.editor.readOnly
                onTriggered: area.editor.cut()
            }

            PopupMenuItem { text: Lang.tr("복사"); enabled: area.copyable; onTriggered: area.editor.copy() }
            PopupMenuItem { text: Lang.tr("붙여넣기"); enabled: area.editor.canPaste; onTriggered: area.editor.paste() }
            PopupMenuItem { text: Lang.tr("모두 선택"); onTriggered: area.editor.selectAll() }
        }
    }
}
