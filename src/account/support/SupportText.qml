import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// A paragraph, large enough to survive the canvas's scaling. It hides while it is empty.
AppText {
    visible: text !== ""
    color: Glam.lilac
    lineHeight: 1.08
    font.pixelSize: Theme.sizes.text(17)
    Layout.fillWidth: true
}
