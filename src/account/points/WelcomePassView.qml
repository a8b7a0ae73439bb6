import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

RowLayout {
    id: banner

    required property WelcomePassModel model

    objectName: "welcome-pass"
    visible: model.sameUser
    spacing: 10

    Icon { name: "card_giftcard"; size: 20; color: Theme.colors.gold }
    AppText { Layout.fillWidth: true; text: banner.model.text; font.pixelSize: 13 }

    CorvelIconButton {
        objectName: "welcome-pass-retry"
        visible: banner.model.failed
        role: CorvelActionRole.Navigation
        iconName: "refresh"
        tooltip: "다시 확인"
        onClicked: banner.model.load()
    }
}
