import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The recommended or chosen coach.
ColumnLayout {
    id: stage

    required property CreationFlowModel model

    spacing: 16

    FlowCoachCard {
        objectName: "flow-coach-card"
        Layout.fillWidth: true
        visible: stage.model.hasCoach
        coach: stage.model.coach
        showIntro: true
        enabled: !stage.model.busy
        onClicked: stage.model.changeCoach()
    }

    AppText {
        Layout.fillWidth: true
        text: stage.model.hasCoach ? stage.model.coachNote
                                                 : Lang.tr("코치 정보를 불러오지 못했어요. 코치를 다시 골라 주세요.")
        color: Glam.lilac
        font.pixelSize: Theme.sizes.bodyLarge
        wrapMode: Text.Wrap
    }

    Flow {
        Layout.fillWidth: true
        spacing: 12

        CorvelButton {
            objectName: "flow-change-coach"
            role: CorvelActionRole.Navigation
            variant: ButtonVariant.Outlined
            text: Lang.tr("코치 변경")
            enabled: !stage.model.busy
            onClicked: stage.model.changeCoach()
        }

        CorvelGuideTarget {
            active: !stage.model.busy && stage.model.hasCoach

            CorvelButton {
                objectName: "flow-to-advice"
                role: CorvelActionRole.Navigation
                trailingIconName: "arrow_forward"
                text: Lang.tr("이 코치에게 조언 받기")
                enabled: !stage.model.busy && stage.model.hasCoach
                onClicked: stage.model.move("advice")
            }
        }

        CorvelButton {
            objectName: "flow-taste-review"
            role: CorvelActionRole.Navigation
            variant: ButtonVariant.Outlined
            text: Lang.tr("취향 다시 보기")
            enabled: !stage.model.busy
            onClicked: stage.model.move("taste")
        }
    }
}
