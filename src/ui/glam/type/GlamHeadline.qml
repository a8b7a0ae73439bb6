import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A badge, a gold title and a line under it.
ColumnLayout {
    property alias badge: badgeBox.text
    property alias title: titleText.text
    property alias subtitle: subtitleText.text
    property alias size: titleText.size

    // The title's line box already holds most of the gap on either side.
    spacing: 2

    GlamBadge { id: badgeBox; visible: text !== "" }
    GlamGoldText { id: titleText; Layout.fillWidth: true; size: 30; italic: true; Accessible.role: Accessible.Heading }

    AppText {
        id: subtitleText
        Layout.fillWidth: true
        visible: text !== ""
        color: Glam.lilac
        font.pixelSize: Theme.sizes.text(13)
        font.weight: Font.Medium
    }
}
