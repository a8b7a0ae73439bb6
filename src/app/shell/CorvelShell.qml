import QtQuick
import Starvale.App
import Starvale.Ui

ScreenHost {
    required property CorvelShellModel model

    objectName: "corvel-shell"
    screen: model.desktop
}
