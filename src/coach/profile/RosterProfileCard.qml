import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// A roster coach: portrait, how the coach teaches, the first practice and the character story.
GlamHoloPanel {
    id: card

    required property CoachProfileCardModel model
    required property var shown

    component Timeline: RowLayout {
        id: entry

        property string title
        property string text

        Layout.fillWidth: true
        spacing: 12

        Column {
            Layout.fillHeight: true
            Layout.preferredWidth: 10
            spacing: 2
            Rectangle { width: 10; height: 10; radius: 5; color: Glam.lightGold }
            Rectangle { x: 4; width: 2; height: Math.max(0, entry.height - 12); color: Glam.rule }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { text: entry.title; color: Glam.lightGold; font.weight: Font.Bold; font.pixelSize: Theme.sizes.labelLarge }
            AppText { Layout.fillWidth: true; Layout.bottomMargin: 10; text: entry.text; wrapMode: Text.Wrap; lineHeight: 1.5 }
        }
    }

    seed: 107
    padding: 22

    ColumnLayout {
        width: parent.width
        spacing: 12

        AppText {
            text: Lang.koEn("AI 가상 코치", "AI VIRTUAL COACH")
            color: "#E8D3A8"
            font.pixelSize: Theme.sizes.labelSmall
            font.letterSpacing: 2
        }
        AppText {
            Layout.fillWidth: true
            text: card.shown.part
            font.pixelSize: Theme.sizes.titleLarge
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            CoachPortrait {
                objectName: "coach-detail-photo-" + card.model.coachId
                Layout.preferredWidth: Math.max(88, Math.min(140, card.width * 0.3))
                Layout.preferredHeight: Layout.preferredWidth / 0.75
                Layout.alignment: Qt.AlignTop
                image: card.shown.image
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 6

                AppText {
                    Layout.fillWidth: true
                    text: card.shown.name
                    font.pixelSize: Theme.sizes.headlineSmall
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                }
                AppText { Layout.fillWidth: true; text: card.shown.intro; wrapMode: Text.Wrap; lineHeight: 1.5 }
                AppText { Layout.fillWidth: true; text: card.shown.motto; color: Glam.muted; wrapMode: Text.Wrap }
            }
        }

        Timeline { title: Lang.koEn("코치 소개", "BACKGROUND"); text: card.shown.history }
        Timeline { title: Lang.koEn("지도 방식", "TEACHING APPROACH"); text: card.shown.teachingStyle }
        Timeline { title: Lang.koEn("기본 연습", "FOUNDATIONS"); text: card.shown.foundation }
        Timeline { title: Lang.koEn("다음 테이크", "NEXT TAKE"); text: card.shown.advanced }

        AppText {
            text: Lang.koEn("함께 해 볼 첫 연습", "YOUR FIRST PRACTICE")
            color: Glam.lightGold
            font.weight: Font.Bold
        }
        AppText { Layout.fillWidth: true; text: card.shown.practice; wrapMode: Text.Wrap }

        ExpansionTile {
            objectName: "coach-story-" + card.model.coachId
            Layout.fillWidth: true
            title: Lang.koEn("캐릭터 스토리", "CHARACTER STORY")
            subtitle: Lang.koEn("창작 설정 · 실제 경력 아님", "Fictional background · not real credentials")
            expanded: false

            AppText { Layout.fillWidth: true; text: card.shown.fictionalStory; wrapMode: Text.Wrap }
        }

        CorvelButton {
            objectName: "start-coach-" + card.model.coachId
            Layout.fillWidth: true
            visible: card.model.startable
            role: CorvelActionRole.Guide
            iconName: "add_a_photo"
            text: Lang.koEn("사진으로 코칭 시작", "START COACHING")
            onClicked: card.model.startCoaching()
        }
    }
}
