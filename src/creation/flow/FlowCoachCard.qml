import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// One roster coach: portrait, name, part and motto.
GlamRimCard {
    id: card

    /// "id", "name", "part", "motto", "intro", "image"; empty for a coach outside the roster.
    required property var coach
    property bool showIntro: false

    pressable: true
    text: coach.name ?? ""
    radius: 20
    padding: 14

    RowLayout {
        width: parent.width
        spacing: 16

        ContentImage {
            Layout.preferredWidth: 112
            Layout.preferredHeight: 140
            Layout.alignment: Qt.AlignTop
            reference: card.coach.image ?? ""
            radius: 14
            alignY: 0.2
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            GlamGoldText { Layout.fillWidth: true; text: card.coach.name ?? ""; size: Theme.sizes.titleLarge }

            AppText {
                Layout.fillWidth: true
                text: card.coach.part ?? ""
                color: Glam.lightGold
                font.pixelSize: Theme.sizes.titleSmall
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                text: card.coach.motto ?? ""
                color: Glam.lilac
                font.pixelSize: Theme.sizes.bodyMedium
                font.italic: true
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                visible: card.showIntro
                text: card.coach.intro ?? ""
                font.pixelSize: Theme.sizes.bodyMedium
                wrapMode: Text.Wrap
            }
        }
    }
}
