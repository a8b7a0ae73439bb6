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

        RowLayout {
            width: parent.width
            spacing: 10

            GuidePortrait { Layout.alignment: Qt.AlignTop; character: tip.speaking; radius: 12 }

            ColumnLayout {
                spacing: 2

                AppText {
                    text: tip.name
                    color: Glam.lightGold
                    font.pixelSize: 11
                    font.weight: Font.Black
                    font.letterSpacing: 1
                }

                FadingText { Layout.fillWidth: true; text: tip.text; font.pixelSize: 13 }
            }
        }
    }
}
