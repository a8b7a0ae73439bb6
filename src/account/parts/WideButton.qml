import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// A pill as wide as its column.
CorvelButton {
    variant: ButtonVariant.Outlined
    reserveSpace: false
    minimumHeight: 48
    radius: 24
    Layout.fillWidth: true
}
