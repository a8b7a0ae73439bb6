import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The ways out of every stage: the six scenes, back to the taste, and for coaching the training itself.
Flow {
    id: footer

    required property CreationFlowModel model

    spacing: 12

    CorvelButton {
        objectName: "flow-six-scenes"
        visible: footer.model.stage !== "preview"
        role: CorvelActionRole.Navigation
        variant: ButtonVariant.Outlined
        text: Lang.tr("여섯 장면 미리 보기")
        enabled: !footer.model.busy
        onClicked: footer.model.showSixScenes()
    }

    CorvelButton {
        objectName: "flow-taste-again"
        visible: footer.model.stage !== "preview" && footer.model.stage !== "taste"
        role: CorvelActionRole.Navigation
        variant: ButtonVariant.Outlined
        text: Lang.tr("취향 다시 고르기")
        enabled: !footer.model.busy
        onClicked: footer.model.move("taste")
    }

    CorvelGuideTarget {
        visible: footer.model.training && footer.model.stage !== "taste"
        active: !footer.model.busy

        CorvelButton {
            objectName: "flow-start-training"
            role: CorvelActionRole.Navigation
            text: Lang.tr("선택 코치와 훈련 시작")
            enabled: !footer.model.busy
            onClicked: footer.model.openDestination()
        }
    }
}
