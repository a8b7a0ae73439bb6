import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A character's portrait button with what the character says beside it. It hides while it has nothing to say.
// With `trailing`, that fills the portrait's row and the text goes below.
CharacterGuideState {
    id: guide

    property alias trailing: trailingRow.data
    readonly property bool stacked: trailingRow.children.length > 0

    visible: text !== ""
    implicitWidth: 360
    implicitHeight: text === "" ? 0 : Math.max(portrait.y + portrait.height, open ? bubble.y + bubble.height : 0) + 4
    Layout.fillWidth: true

    MentorGuideIcon {
        id: portrait
        objectName: (guide.open ? "guide-close-" : "guide-reopen-") + guide.screenId
        y: 4
        visible: guide.text !== ""
        character: guide.speaking
        open: guide.open
        onClicked: guide.toggle()
    }

    RowLayout {
        id: trailingRow
        x: portrait.width + 6
        anchors.verticalCenter: portrait.verticalCenter
        width: guide.width - x
    }

    Item {
        id: bubble
        objectName: "guide-open-" + guide.screenId
        x: guide.stacked ? 0 : portrait.width + 10
        y: guide.stacked ? portrait.y + portrait.height + 6 : portrait.y
        width: guide.width - x
        height: Math.max(copy.implicitHeight, guide.stacked ? 0 : portrait.height)
        visible: guide.open

        AppText {
            id: copy
            objectName: "guide-message-" + guide.screenId
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            text: guide.text
        }
    }
}
