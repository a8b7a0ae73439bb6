import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The two lines of a tile. The control around it carries the accessible name.
ColumnLayout {
    id: root

    property alias title: titleText.text
    property alias subtitle: subtitleText.text
    // The title's as designed: the title may draw a script of its own larger.
    property font font
    property alias color: titleText.color

    spacing: 2

    AppText {
        id: titleText
        Layout.fillWidth: true
        font: root.font
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    AppText {
        id: subtitleText
        Layout.fillWidth: true
        visible: text !== ""
        color: Theme.colors.mutedText
        font.pixelSize: Math.max(Theme.sizes.bodySmall, root.font.pixelSize - 2)
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
