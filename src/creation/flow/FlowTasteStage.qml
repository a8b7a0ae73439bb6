import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// Mood, outcome, an optional photo, taste examples and a personal request.
ColumnLayout {
    id: stage

    required property CreationFlowModel model

    spacing: 22

    FlowQuestion {
        Layout.fillWidth: true
        model: stage.model
        title: QT_TR_NOOP("1. 원하는 분위기는 무엇인가요?")
        key: "mood"
        choices: stage.model.choices("mood")
    }

    FlowQuestion {
        Layout.fillWidth: true
        visible: stage.model.asksOutcome
        model: stage.model
        title: QT_TR_NOOP("2. 만들고 싶은 결과는 무엇인가요?")
        key: "outcome"
        choices: stage.model.choices("outcome")
    }

    FlowPhotoBlock {
        Layout.fillWidth: true
        model: stage.model
        heading: QT_TR_NOOP("내 사진 · 선택사항")
        uploadLabel: QT_TR_NOOP("내 얼굴 사진 올리기")
        offersUpload: !stage.model.guest
    }

    // Below the questions, so it comes a frame later.
    AfterFirstFrame {
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0

        FlowPreferenceGate { model: stage.model }
    }

    CorvelTextField {
        objectName: "flow-personal-request"
        Layout.fillWidth: true
        label: Lang.tr("개인 요청 (선택)")
        limit: 500
        text: stage.model.personalRequest
        onTextEdited: stage.model.editRequest(text)
        onAccepted: focus = false
    }

    CorvelGuideTarget {
        Layout.alignment: Qt.AlignHCenter
        active: stage.model.canSeeCoach

        CorvelButton {
            objectName: "flow-see-coach"
            role: CorvelActionRole.Navigation
            trailingIconName: "arrow_forward"
            text: Lang.tr("추천 코치 확인")
            enabled: stage.model.canSeeCoach
            onClicked: stage.model.move("coach")
        }
    }
}
