import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// Coaching advice on the choices; a guest signs in for it first.
ColumnLayout {
    id: stage

    required property CreationFlowModel model

    spacing: 16

    CorvelButton {
        objectName: "flow-sign-in-for-advice"
        visible: stage.model.guest
        role: CorvelActionRole.Navigation
        iconName: "login"
        text: Lang.tr("로그인 후 조언 받기")
        enabled: !stage.model.busy
        onClicked: stage.model.signInForAdvice()
    }

    ScreenHost {
        objectName: "flow-advice-card"
        Layout.fillWidth: true
        visible: !stage.model.guest
        screen: stage.model.advice
    }

    Flow {
        Layout.fillWidth: true
        spacing: 12

        CorvelGuideTarget {
            active: !stage.model.busy

            CorvelButton {
                objectName: "flow-to-styles"
                role: CorvelActionRole.Navigation
                trailingIconName: "arrow_forward"
                text: Lang.tr("스타일 직접 고르기")
                enabled: !stage.model.busy
                onClicked: stage.model.move("styles")
            }
        }

        CorvelButton {
            objectName: "flow-back-to-taste"
            role: CorvelActionRole.Navigation
            variant: ButtonVariant.Outlined
            text: Lang.tr("취향으로 돌아가기")
            enabled: !stage.model.busy
            onClicked: stage.model.move("taste")
        }
    }
}
