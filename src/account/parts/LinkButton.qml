import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// A quiet, centred action.
CorvelButton {
    variant: ButtonVariant.Text
    reserveSpace: false
    minimumHeight: 36
    verticalPadding: 4
    Layout.alignment: Qt.AlignHCenter
}
