import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// One entry of a My list. `title` and `subtitle` are source texts.
Pressable {
    id: tile

    property string iconName
    property string title
    property string subtitle

    text: Lang.tr(title)
    radius: 12
    color: hovered ? Qt.tint(Theme.colors.card, Qt.alpha(Glam.gold, 0.12)) : Theme.colors.card
    borderColor: Theme.colors.divider
    horizontalPadding: 16
    verticalPadding: 12
    reserveSpace: false
    Layout.fillWidth: true
    Layout.bottomMargin: 8
    ScreenReader.description: Lang.tr(subtitle)

    RowLayout {
        anchors.fill: parent
        spacing: 14

        Icon { name: tile.iconName; size: 22; color: Theme.colors.gold }

        ColumnLayout {
            spacing: 1

            AppText { Layout.fillWidth: true; text: tile.text; font { pixelSize: 15; weight: Font.DemiBold } }
            AppText {
                Layout.fillWidth: true
                visible: text !== ""
                text: Lang.tr(tile.subtitle)
                color: Theme.colors.mutedText
                font.pixelSize: 12
            }
        }

        Icon { name: "chevron_right"; color: Theme.colors.mutedText }
    }
}
