import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The plum, gold-edged card on which the guides' texts stand.
Panel {
    horizontalPadding: 12
    verticalPadding: 10
    radius: 14
    color: "#8022093A"
    border.color: Glam.rule
    Layout.fillWidth: true
}
