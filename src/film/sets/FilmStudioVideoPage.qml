import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// "SAMPLE FILM": a muted sample in the inline player.
Item {
    id: page

    required property FilmStudioVideoModel model

    objectName: "film-studio-video"
    Theme.name: "glam"

    Rectangle { anchors.fill: parent; color: Glam.plum }

    ScrollColumn {
        anchors { fill: parent; topMargin: bar.height }
        maximumWidth: 620
        spacing: 14

        Item {
            readonly property real ratio: page.model.hasPlayer ? page.model.aspectRatio
                                                               : page.model.showsFrame ? 16 / 9 : 9 / 16

            Layout.alignment: Qt.AlignHCenter
            // As wide as the column allows, and low enough that the title shows beneath it.
            Layout.preferredWidth: Math.min(parent.width, Math.max(240, page.height - 300) * ratio)
            Layout.preferredHeight: width / ratio

            Rectangle {
                anchors.fill: parent
                visible: !page.model.showsFrame
                radius: 18
                color: "#2A1240"

                Spinner { anchors.centerIn: parent; visible: page.model.loading }
                Icon {
                    anchors.centerIn: parent
                    visible: !page.model.loading
                    name: "movie"
                    size: 48
                    color: Glam.muted
                }
            }
            ScreenHost {
                anchors.fill: parent
                visible: page.model.showsFrame
                screen: page.model.frame
            }
        }

        CorvelPageGuide {
            pageKey: "film-sample-view"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "이 영상은 촬영 예시예요. 구도를 살펴본 뒤 뒤로 돌아가면 원하는 스타일을 이어서 고를 수 있어요."
            englishText: "This is a sample film. When you have seen the framing, go back to continue choosing a style."
        }
        AppText {
            Layout.fillWidth: true
            text: page.model.title
            color: Glam.lightGold
            font.pixelSize: 22
            font.weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppText {
            Layout.fillWidth: true
            visible: text !== ""
            text: page.model.copy
            color: Glam.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppText {
            objectName: "film-studio-video-error"
            Layout.fillWidth: true
            // While the frame offers the download of a missing clip, it says so itself.
            visible: text !== "" && (page.model.hasPlayer || !page.model.showsFrame)
            text: page.model.errorText
            color: Glam.pink
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        CorvelButton {
            objectName: "film-studio-video-reopen"
            Layout.alignment: Qt.AlignHCenter
            visible: page.model.errorText !== "" && !page.model.showsFrame
            role: CorvelActionRole.Guide
            variant: ButtonVariant.Outlined
            text: "다시 열기" // Fixed: the sample page's button reads as written
            enabled: !page.model.loading
            onClicked: page.model.reopen()
        }
    }

    GlamAppBar {
        id: bar
        title: "SAMPLE FILM"
    }
}
