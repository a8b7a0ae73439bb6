import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The row of one coach in a list of coaches; a press anywhere on it is `clicked`. `profile` is a roster
// profile as the coach roster gives it.
GlamRimCard {
    id: row

    required property var profile
    readonly property var shown: CoachCards.staffRow(profile)

    objectName: "coach-row-" + shown.id
    pressable: true
    text: shown.name
    padding: 10
    Layout.bottomMargin: 8

    RowLayout {
        id: content

        width: parent.width
        spacing: Math.max(6, Math.min(10, row.width * 0.025))

        CoachPortrait {
            objectName: "coach-photo-" + row.shown.id
            Layout.preferredWidth: row.width * 0.375
            Layout.preferredHeight: Layout.preferredWidth / 0.85
            image: row.shown.image
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 4

            AppText {
                Layout.fillWidth: true
                text: row.shown.name
                color: Theme.colors.text
                font.pixelSize: Theme.sizes.titleLarge
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: row.shown.part
                color: "#7BE0A8"
                font.pixelSize: Theme.sizes.bodyMedium
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: row.shown.line
                color: Glam.muted
                font.pixelSize: Theme.sizes.bodySmall
                wrapMode: Text.Wrap
            }
            Item { Layout.fillHeight: true }
        }

        Icon {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron_right"
            color: Glam.lightGold
        }
    }
}
