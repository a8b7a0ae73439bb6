import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// A member's first image, with saving, a film, or choosing again.
Rectangle {
    id: page

    required property FirstImageResultModel model

    color: "#0B0E0F"

    PageBar {
        id: bar
        width: parent.width
        color: "#0B0E0F"
    }

    GlimraTitle { anchors.centerIn: bar }

    ScrollColumn {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        maximumWidth: 560
        padding: 16
        spacing: 12

        BasicCharacterGuide {
            Layout.fillWidth: true
            visible: !page.model.owned
            screenId: "first-image-owner"
            message: QT_TR_NOOP("현재 계정에서 다시 열어 주세요")
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.model.owned
            spacing: 12

            AppText {
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                text: Lang.trOrEnglish("나의 첫 모습", "My first look")
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizes.headlineMedium
                font.weight: Font.DemiBold
            }

            ContentImage {
                id: image
                objectName: "first-image-file"
                Layout.fillWidth: true
                Layout.preferredHeight: failed ? 0 : 480
                reference: page.model.file
                fit: PictureFit.Contain
                radius: 14
                errorView: null
            }

            BasicCharacterGuide {
                Layout.fillWidth: true
                visible: image.failed
                screenId: "first-image-file"
                message: QT_TR_NOOP("결과를 다시 불러와 주세요")
            }

            AppText {
                Layout.fillWidth: true
                text: page.model.title
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 21
                font.weight: Font.DemiBold
            }

            ScreenHost { Layout.alignment: Qt.AlignHCenter; screen: page.model.saveButton }

            CorvelButton {
                objectName: "first-image-video"
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                role: CorvelActionRole.Generate
                variant: ButtonVariant.Outlined
                radius: height / 2
                text: Lang.trOrEnglish("이 모습으로 영상 만들기 →", "Prepare video with this look →")
                onClicked: page.model.makeVideo()
            }

            CorvelButton {
                objectName: "first-image-choose-again"
                Layout.alignment: Qt.AlignHCenter
                variant: ButtonVariant.Text
                minimumWidth: 48
                minimumHeight: 48
                textColor: "white"
                font.underline: true
                text: Lang.trOrEnglish("사진·취향 다시 고르기", "Choose photo and preferences again")
                onClicked: page.model.chooseAgain()
            }
        }
    }
}
