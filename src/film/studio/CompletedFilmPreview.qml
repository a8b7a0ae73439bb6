import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// The first frame of a finished film.
// Fixed: its texts are Korean in every language.
ColumnLayout {
    id: preview

    required property CompletedFilmModel model

    spacing: 8

    RowLayout {
        spacing: 6
        Icon { name: "check_circle"; color: "#FF4CAF50" }
        AppText { text: "영상이 완성됐습니다"; font.weight: Font.DemiBold }
    }

    Item {
        visible: preview.model.loading
        Layout.fillWidth: true
        Layout.preferredHeight: 160
        ColumnLayout {
            anchors.centerIn: parent
            Spinner { Layout.alignment: Qt.AlignHCenter; visible: preview.model.loading }
            AppText { text: "완성 영상 미리보기를 불러오는 중…" }
        }
    }

    CorvelButton {
        objectName: "film-preview-retry"
        visible: preview.model.failed
        variant: ButtonVariant.Text
        role: CorvelActionRole.Guide
        iconName: "refresh"
        text: "미리보기 다시 불러오기"
        onClicked: preview.model.retry()
    }

    Pressable {
        objectName: "film-preview-open"
        visible: preview.model.player !== null
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(320, 280 * (preview.model.player ? preview.model.player.aspectRatio : 1))
        Layout.preferredHeight: Layout.preferredWidth / (preview.model.player ? preview.model.player.aspectRatio : 1)
        text: "완성 영상 재생"
        enabled: preview.model.openable
        onClicked: preview.model.openFilm()

        VideoView { anchors.fill: parent; player: preview.model.player }
        PlayBadge { anchors.centerIn: parent; size: 56 }
    }
}
