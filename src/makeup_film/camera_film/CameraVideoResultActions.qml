import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

ColumnLayout {
    id: block

    required property CameraVideoResultActionsModel model

    spacing: 8

    VevuStepGuide {
        stepId: "camera-video-result"
        koreanText: block.model.koreanGuide
        englishText: block.model.englishGuide
    }

    RowLayout {
        spacing: 10
        Layout.fillWidth: true

        CorvelButton {
            objectName: "camera-video-save"
            text: block.model.busy ? Lang.tr("저장 준비 중…") : Lang.tr("영상 저장")
            iconName: "download"
            enabled: block.model.enabled
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: block.model.save()
        }
        CorvelButton {
            objectName: "camera-video-next"
            text: Lang.tr("다음 단계")
            iconName: "arrow_forward"
            variant: ButtonVariant.Outlined
            enabled: block.model.enabled
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: block.model.next()
        }
    }
}
