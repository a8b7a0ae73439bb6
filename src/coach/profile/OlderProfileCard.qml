import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// A coach of the older table, whose texts are Korean in every language.
GlamRimCard {
    id: card

    required property CoachProfileCardModel model
    required property var shown

    component Track: ColumnLayout {
        property string label
        property string items
        Layout.fillWidth: true
        spacing: 2
        AppText { text: parent.label; color: Glam.lightGold; font.pixelSize: Theme.sizes.labelMedium; font.weight: Font.Bold }
        AppText { Layout.fillWidth: true; text: parent.items; wrapMode: Text.Wrap }
    }

    padding: 20

    ColumnLayout {
        width: parent.width
        spacing: 10

        AppText {
            Layout.fillWidth: true
            text: card.shown.title
            font.pixelSize: Theme.sizes.titleLarge
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        AppText { Layout.fillWidth: true; text: card.shown.motto; color: Glam.muted; wrapMode: Text.Wrap }
        AppText {
            text: Lang.koEn("함께 해 볼 첫 연습", "YOUR FIRST PRACTICE")
            color: "#E8D3A8"
            font.pixelSize: Theme.sizes.labelMedium
            font.weight: Font.Bold
        }
        AppText { Layout.fillWidth: true; text: card.shown.practice; wrapMode: Text.Wrap }

        CorvelButton {
            objectName: "start-coach-" + card.model.coachId
            Layout.fillWidth: true
            visible: card.model.startable
            role: CorvelActionRole.Guide
            iconName: "play_arrow"
            text: Lang.koEn("이 코치와 시작하기", "START WITH THIS COACH")
            onClicked: card.model.startCoaching()
        }

        ExpansionTile {
            Layout.fillWidth: true
            title: "PROFILE"
            subtitle: Lang.koEn("수업 방식 · 기본과 심화", "Teaching approach · Basics & advanced")
            expanded: false

            AppText { Layout.fillWidth: true; text: card.shown.history; wrapMode: Text.Wrap }
            AppText { Layout.fillWidth: true; text: card.shown.teachingStyle; wrapMode: Text.Wrap }
            Track { label: "BASICS"; items: card.shown.foundation }
            Track { label: "ADVANCED"; items: card.shown.advanced }
            AppText {
                Layout.fillWidth: true
                text: Lang.koEn("AI 가상 코치 · 소개는 캐릭터 설정이며 실제 경력이나 자격이 아닙니다.",
                                "AI virtual coach · The profile is a character description, not a real career or qualification.")
                color: Glam.muted
                font.pixelSize: Theme.sizes.labelSmall
                wrapMode: Text.Wrap
            }
        }
    }
}
