import QtQuick
import Starvale.Ui

// The home button, for the top bar of any page.
ScreenHost {
    route: "home-action"
}
