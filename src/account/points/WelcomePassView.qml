import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

RowLayout {
    id: banner

    required property WelcomePassModel model

    objectName: "welcome-pass"
    spacing: 10

    Icon { name: "card_giftcard"; size: 20; color: Theme.colors.gold }
    // The banner hides itself from a guest; opened on its own, the gift says whose it is.
    AppText {
        Layout.fillWidth: true
        text: banner.model.sameUser ? banner.model.text : Lang.tr("로그인 후 확인할 수 있어요.")
        font.pixelSize: 13
    }

    CorvelIconButton {
        objectName: "welcome-pass-retry"
        visible: banner.model.sameUser && banner.model.failed
        role: CorvelActionRole.Navigation
        iconName: "refresh"
        tooltip: "다시 확인" // Fixed: the banner's texts are Korean in every language
        onClicked: banner.model.load()
    }
}
