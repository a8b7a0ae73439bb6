import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A character's tip from the set `tipKey`. A press brings another.
CharacterTipState {
    id: tip

    visible: text !== ""
    implicitWidth: 360
    implicitHeight: card.implicitHeight + 12
    Layout.fillWidth: true

    Pressable {
        id: card
        objectName: "tip-" + tip.tipKey
        y: 6
        width: tip.width
        text: tip.name + " · " + tip.text
        horizontalPadding: 12
        verticalPadding: 10
        radius: 16
        color: Glam.panel
        borderColor: Glam.border
        hoverEffect: false
        onClicked: tip.next()

        SpeechRow {
            title: tip.name
            titleFont.pixelSize: 11
            titleFont.letterSpacing: 1
            portrait: GuidePortrait { character: tip.speaking; radius: 12 }

            FadingText { width: parent.width; text: tip.text; font.pixelSize: 13 }
        }
    }
}
