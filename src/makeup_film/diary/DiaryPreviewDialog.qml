import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The wipe viewer over the whole window, with the diary's own players and divider.
Rectangle {
    id: dialog

    required property DiaryPreviewModel model
    readonly property MakeupFilmModel diary: model.diary
    readonly property bool compares: diary.playback !== null && diary.playback.ready && diary.playback.hasResult
    // Asked by the modal layer: no scrim around it.
    readonly property bool fullWindow: true
    readonly property bool shown: model.onTop && Window.window !== null && Window.window.active

    objectName: "diary-preview"
    Theme.name: "glam"
    implicitWidth: Window.window ? Window.window.width : 1920
    implicitHeight: Window.window ? Window.window.height : 1080
    color: "#0E0912"

    onShownChanged: diary.setEnlargedShown(shown)
    Component.onCompleted: diary.setEnlargedShown(shown)

    GlamBackdrop { anchors.fill: parent }

    GlamAppBar {
        id: bar
        width: parent.width
        centred: true
        title: Lang.tr("미리보기")
    }

    CorvelIconButton {
        objectName: "diary-preview-close"
        x: 12
        anchors.verticalCenter: bar.verticalCenter
        iconName: "close"
        tooltip: Lang.tr("닫기")
        onClicked: dialog.model.dismiss()
    }

    ColumnLayout {
        id: body
        anchors.fill: parent
        anchors.topMargin: bar.height + 12
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.bottomMargin: 12
        spacing: 12

        CorvelPageGuide {
            id: guide
            Layout.fillWidth: true
            pageKey: "makeup-motion-preview"
            speaker: CorvelGuideSpeaker.Vevu
            koreanText: dialog.compares
                        ? "화면의 경계선을 좌우로 밀어 템플릿과 내 장면을 비교해 보세요. 왼쪽 위 닫기로 필름으로 돌아가요."
                        : "아래 재생 버튼으로 동작 샘플을 살펴보세요. 왼쪽 위 닫기를 누르면 다른 동작도 고를 수 있어요."
            englishText: dialog.compares
                         ? "Drag the divider left or right to compare the template with your shot. Close at the top left to return to your film."
                         : "Use the playback button below to explore this motion. Close at the top left to choose another one."
        }

        Item {
            id: room
            Layout.fillWidth: true
            Layout.fillHeight: true

            DiarySurface {
                width: room.width
                anchors.verticalCenter: parent.verticalCenter
                model: dialog.diary
                inline: false
                budget: Math.max(0, room.height - 48)
            }
        }
    }
}
