import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// One film job on the film screen.
// Fixed: its texts are Korean in every language, but for its guide and its action button.
GlamRimCard {
    id: root

    required property var card
    required property CloudStudioModel studio

    objectName: "film-job-" + card.id
    padding: 18

    ColumnLayout {
        width: parent.width
        spacing: 10

        AppText { objectName: "film-job-headline"; text: root.card.headline; font.weight: Font.Bold; color: Glam.lightGold; Layout.fillWidth: true }
        ProgressLine { objectName: "film-job-progress"; visible: root.card.active }
        AppText { visible: root.card.active; text: "완료되면 영상 미리보기가 나타납니다."; Layout.fillWidth: true }
        AppText { visible: root.card.message !== ""; text: root.card.message; color: Glam.muted; Layout.fillWidth: true }

        CorvelPageGuide {
            visible: root.card.hasFilm
            pageKey: "video-result"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "완성된 영상이에요. ‘영상 재생 · 내보내기’로 확인하거나 ‘MY FILMS에 저장’으로 보관하세요."
            englishText: "Your video is ready. Open playback and export to view it, or save it to MY FILMS."
        }
        ScreenHost { visible: root.card.hasFilm && screen !== null; screen: root.card.preview ?? null; Layout.fillWidth: true }
        CorvelActionButton {
            objectName: "film-play"
            visible: root.card.hasFilm
            Layout.fillWidth: true
            label: QT_TR_NOOP("영상 재생 · 내보내기")
            role: CorvelActionRole.Guide
            available: !root.studio.busy
            onClicked: root.studio.save(root.card.id, true)
        }
        CorvelButton {
            objectName: "film-save"
            visible: root.card.hasFilm
            variant: ButtonVariant.Outlined
            role: CorvelActionRole.Guide
            iconName: "save"
            text: "MY FILMS에 저장"
            enabled: !root.studio.busy
            onClicked: root.studio.save(root.card.id, false)
        }
        CorvelButton {
            objectName: "film-resume"
            visible: root.card.offersResume
            variant: ButtonVariant.Text
            role: CorvelActionRole.Guide
            text: "진행 상태 확인"
            enabled: !root.studio.busy && !root.studio.refreshing
            onClicked: root.studio.resume(root.card.id)
        }
    }
}
