import QtQuick
import Starvale.Ui

CorvelIconButton {
    required property HomeActionModel model

    objectName: "corvel-top-home"
    iconName: "home_outlined"
    tooltip: Lang.koEn("홈으로", "Home")
    onClicked: model.goHome()
}
