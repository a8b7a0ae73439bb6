import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// The state of the member's welcome gift, read again whenever `refreshKey` changes. A guest sees nothing.
ScreenHost {
    property string refreshKey
    readonly property WelcomePassModel pass: screen as WelcomePassModel

    route: "welcome-pass"
    visible: pass?.sameUser ?? false
    onRefreshKeyChanged: pass?.load()
    Layout.fillWidth: true
}
