import QtQuick
import QtQuick.Layouts
import Starvale.Ui

CorvelPage {
    id: page

    required property PhotoSourceModel model
    readonly property bool hasPhoto: model.photoPath !== ""

    title: "YOUR MODEL IMAGE"

    BasicCharacterGuide { screenId: "photo-source"; message: page.model.notice; announceNew: true }

    CorvelPageGuide {
        visible: page.model.notice === "" && !page.hasPhoto
        pageKey: "film-source-photo"
        koreanText: "사진 선택을 눌러 갤러리에서 사용할 사진 한 장을 골라 주세요. 고르면 이 자리에 미리보기가 떠요."
        englishText: "Tap Choose photo and pick one picture from your gallery. You will see its preview here."
    }

    CorvelPageGuide {
        visible: page.model.notice === "" && page.hasPhoto
        pageKey: "film-source-next"
        speaker: CorvelGuideSpeaker.Partner
        koreanText: "선택한 사진을 확인하세요. 바꾸려면 다른 사진 선택을, 다음 설정으로 가려면 CONTINUE TO DIRECTION을 누르세요."
        englishText: "Check the preview. Choose another photo to replace it, "
                     + "or tap CONTINUE TO DIRECTION to open the settings."
    }

    Panel {
        Layout.fillWidth: true
        padding: 24
        radius: 14
        border.color: Brand.gold

        ColumnLayout {
            width: parent.width
            spacing: 10

            Item {
                Layout.fillWidth: true
                implicitHeight: 210

                Rectangle {
                    anchors.centerIn: parent
                    width: 140
                    height: 140
                    radius: 70
                    visible: !page.hasPhoto
                    color: Qt.alpha(Brand.gold, 0.08)
                    border.color: Qt.alpha(Brand.gold, 0.35)

                    Icon { anchors.centerIn: parent; name: "add_a_photo_outlined"; size: 60; color: Brand.gold }
                }

                ContentImage {
                    objectName: "photo-source-preview"
                    anchors.fill: parent
                    visible: page.hasPhoto
                    reference: page.model.photoPath
                    fit: PictureFit.Contain
                    radius: 12
                }
            }

            AppText {
                Layout.alignment: Qt.AlignHCenter
                text: page.hasPhoto ? "PHOTO SELECTED" : "ADD YOUR PHOTO"
                color: Brand.ivory
                font.family: Theme.serifFamily
                font.pixelSize: 18
                font.letterSpacing: 2
            }

            CorvelButton {
                objectName: "photo-source-pick"
                Layout.alignment: Qt.AlignHCenter
                variant: ButtonVariant.Outlined
                role: CorvelActionRole.Upload
                text: page.hasPhoto ? Lang.tr("다른 사진 선택") : Lang.tr("사진 선택")
                enabled: !page.model.busy
                onClicked: page.model.choose()
            }
        }
    }

    CorvelButton {
        objectName: "photo-source-continue"
        Layout.fillWidth: true
        Layout.topMargin: 8
        reserveSpace: false
        role: CorvelActionRole.Guide
        text: Lang.tr("CONTINUE TO DIRECTION →")
        enabled: page.hasPhoto && !page.model.busy
        onClicked: page.model.proceed()
    }
}
