import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The video remake: the member's clip and one of the three main templates go to the film studio.
// Fixed: its texts are Korean in every language, but for its title and the draft button.
GlamPage {
    id: page

    required property VideoRemakeModel model

    objectName: "video-remake"
    title: Lang.koEn("필름", "Film")
    spacing: 14

    ScreenHost { screen: page.model.selectionButton; Layout.fillWidth: true }

    CorvelButton {
        objectName: "open-video-editor"
        Layout.fillWidth: true
        role: CorvelActionRole.Navigation
        variant: ButtonVariant.Outlined
        iconName: "content_cut"
        text: Lang.koEn("필름 초안 열기", "Open film draft")
        enabled: !page.model.busy
        onClicked: page.model.openEditor()
    }

    GlamHoloPanel {
        Layout.fillWidth: true
        seed: 41

        GlamHeadline {
            width: parent.width
            badge: "REMAKE"
            title: "내 영상을 아이돌 필름으로"
            subtitle: "내 영상을 넣고, 랜딩페이지의 세 가지 버전 중 하나를 고르세요."
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        CorvelButton {
            objectName: "remake-select-video"
            Layout.fillWidth: true
            // Equal halves, whatever each label asks for.
            Layout.preferredWidth: 1
            role: CorvelActionRole.Upload
            iconName: "video_library"
            text: page.model.busy ? "영상 준비 중…" : page.model.hasClip ? "영상 바꾸기" : "내 영상 선택"
            enabled: !page.model.busy
            onClicked: page.model.chooseVideo()
        }
        CorvelButton {
            objectName: "remake-original"
            visible: page.model.hasClip
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            role: CorvelActionRole.Navigation
            variant: ButtonVariant.Outlined
            iconName: "play_circle"
            text: "원본 보기"
            enabled: !page.model.busy
            onClicked: page.model.openOriginal()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 14

        Repeater {
            model: page.model.templates

            GlamRimCard {
                id: card

                required property var modelData

                objectName: "remake-template:" + modelData.id
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                radius: 18
                padding: 10

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: width / 0.8

                        Rectangle { anchors.fill: parent; radius: 14; color: "#2A1240" }
                        Icon {
                            anchors.centerIn: parent
                            visible: !poster.ready
                            name: "movie"
                            size: 40
                            color: Glam.muted
                        }
                        ContentImage {
                            id: poster
                            anchors.fill: parent
                            radius: 14
                            reference: card.modelData.poster
                            fit: PictureFit.Cover
                            errorView: null
                            label: card.modelData.title
                        }
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: card.modelData.title
                        color: Glam.lightGold
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                    CorvelButton {
                        objectName: "remake-sample:" + card.modelData.id
                        Layout.fillWidth: true
                        variant: ButtonVariant.Outlined
                        iconName: "play_arrow"
                        text: "샘플 보기"
                        // Told apart by the template's title; the words read as the button writes them.
                        Accessible.name: card.modelData.title + " 샘플 보기"
                        onClicked: page.model.openSample(card.modelData.id)
                    }
                    CorvelButton {
                        objectName: "remake-create:" + card.modelData.id
                        Layout.fillWidth: true
                        role: CorvelActionRole.Generate
                        text: "이 버전으로 만들기"
                        enabled: !page.model.busy && page.model.hasClip
                        onClicked: page.model.create(card.modelData.id)
                    }
                }
            }
        }
    }

    AppText {
        Layout.fillWidth: true
        text: "선택한 원본과 샘플을 MiniMax에 전달해 새 영상을 제작합니다. 원본의 얼굴·동작이 결과에서 달라질 수 있습니다."
        color: Glam.muted
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
    AppText {
        objectName: "remake-message"
        Layout.fillWidth: true
        visible: text !== ""
        text: page.model.message
        color: Theme.colors.error
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
    }
}
