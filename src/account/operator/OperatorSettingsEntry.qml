import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// The settings tile that leads to the operator console. For anybody else it takes no room.
ScreenHost {
    route: "operator-entry"
    visible: (screen as OperatorEntryModel)?.allowed ?? false
    Layout.fillWidth: true
}
