import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// The result of a completed check-in: the first practice, from the member's answers.
ColumnLayout {
    id: result

    required property CoachCheckInModel model
    readonly property var shown: model.result

    component Bullet: AppText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }

    Layout.fillWidth: true
    spacing: 12

    CorvelCompactCard {
        objectName: "intake-result"
        Layout.fillWidth: true
        title: result.model.coachName
        headline: Lang.koEn("내 답변으로 정리한 첫 연습", "Your first practice, from your answers")
        body: result.shown.summary
        status: Lang.koEn("완료", "Complete")
    }

    ScreenHost {
        Layout.fillWidth: true
        visible: result.model.surveyCoaching !== null
        screen: result.model.surveyCoaching
    }

    GlamRimCard {
        padding: 20

        ColumnLayout {
            width: parent.width
            spacing: 8

            Repeater {
                model: result.shown.observations
                delegate: Bullet { required property var modelData; text: "• " + modelData }
            }
            AppText {
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: result.shown.practiceTitle
                color: Glam.lightGold
                font.pixelSize: Theme.sizes.titleLarge
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            Repeater {
                model: result.shown.instructions
                delegate: Bullet { required property var modelData; text: "• " + modelData }
            }
            AppText {
                Layout.fillWidth: true
                text: result.shown.limitations
                color: Glam.muted
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: Lang.koEn("사진 분석과 실제 실력 평가는 하지 않았습니다. 다음 단계에서 내 영상으로 코칭을 요청할 수 있습니다.",
                                "Your photo and performance have not been assessed. Next, you can request coaching on your own recording.")
                color: Glam.muted
                font.pixelSize: Theme.sizes.bodySmall
                wrapMode: Text.Wrap
            }
        }
    }
}
