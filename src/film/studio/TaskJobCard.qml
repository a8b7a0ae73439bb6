import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// One job of any task on the task page.
// Fixed: the texts that it does not translate are Korean in every language.
GlamRimCard {
    id: root

    required property var card
    required property CloudStudioModel studio

    objectName: "studio-job-" + card.id
    padding: 18

    ColumnLayout {
        width: parent.width
        spacing: 8

        AppText { text: root.card.taskLine; font.weight: Font.Bold; color: Glam.lightGold; Layout.fillWidth: true }
        AppText { visible: root.card.message !== ""; text: Lang.tr(root.card.message); Layout.fillWidth: true }

        ColumnLayout {
            visible: root.card.hasAnalysis === true
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: root.card.recommendations ?? []
                delegate: RowLayout {
                    id: recommendation
                    required property var modelData
                    Layout.fillWidth: true
                    AppText { text: Lang.tr(recommendation.modelData.reason); color: Glam.gold; Layout.fillWidth: true }
                    CorvelButton {
                        objectName: "studio-style-" + recommendation.modelData.templateId
                        variant: ButtonVariant.Text
                        role: CorvelActionRole.Navigation
                        text: "이 스타일 선택"
                        onClicked: root.studio.openTemplate(recommendation.modelData.templateId)
                    }
                }
            }
            AppText { text: Lang.tr(root.card.summary ?? ""); Layout.fillWidth: true }
            Repeater {
                model: root.card.observations ?? []
                delegate: AppText { required property string modelData; text: "• " + Lang.tr(modelData); Layout.fillWidth: true }
            }
            Repeater {
                model: root.card.nextSteps ?? []
                delegate: AppText { required property string modelData; text: Lang.tr("제안 · ") + Lang.tr(modelData); Layout.fillWidth: true }
            }
            AppText { text: Lang.tr(root.card.limitations ?? ""); color: Glam.muted; Layout.fillWidth: true }
            ExpansionTile {
                objectName: "studio-coaching-" + root.card.id
                visible: root.card.coaching !== undefined
                Layout.fillWidth: true
                title: "연습 코칭 보기 · 선택 사항"

                ScreenHost {
                    Layout.fillWidth: true
                    screen: root.card.coaching ?? null
                }
            }
            CorvelButton {
                objectName: "studio-keep-review"
                variant: ButtonVariant.Text
                role: CorvelActionRole.Guide
                text: Lang.tr("분석 내용을 MY에 보관")
                enabled: !root.studio.busy
                onClicked: root.studio.keepReview(root.card.id)
            }
            CorvelButton {
                objectName: "studio-adopt"
                variant: ButtonVariant.Text
                role: CorvelActionRole.Guide
                text: Lang.tr("이 제안을 제작 설명에 반영")
                enabled: !root.studio.busy && !root.studio.held
                onClicked: root.studio.adoptSuggestion(root.card.id)
            }
        }

        CorvelButton {
            objectName: "studio-save-film"
            visible: root.card.hasFilm
            role: CorvelActionRole.Guide
            text: root.card.task === "video" ? Lang.tr("완성 영상 저장 · 재생") : Lang.tr("MY에 저장 · 재생")
            enabled: !root.studio.busy
            onClicked: root.studio.save(root.card.id, true)
        }
        CorvelButton {
            objectName: "studio-resume"
            visible: root.card.task === "video" && root.card.offersResume
            variant: ButtonVariant.Text
            role: CorvelActionRole.Guide
            text: Lang.tr("기존 영상 작업 다시 조회 · 재생성 아님")
            enabled: !root.studio.busy
            onClicked: root.studio.resume(root.card.id)
        }
        CorvelButton {
            objectName: "studio-delete"
            visible: root.card.offersDelete
            variant: ButtonVariant.Text
            role: CorvelActionRole.Guide
            text: Lang.tr("서버 자료 삭제")
            enabled: !root.studio.busy
            onClicked: root.studio.remove(root.card.id)
        }
    }
}
