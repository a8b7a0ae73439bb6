import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// Tells who is signed in, and leads to the login page.
ScreenHost {
    route: "my-account-card"
    Layout.fillWidth: true
}
