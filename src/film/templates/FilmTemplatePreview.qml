import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// The template's own screen: its title, a guide, the preview and the way on.
GlamPage {
    id: page

    required property FilmTemplatePageModel model

    title: model.title
    mainKey: "film-template-scroll"

    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: page.model.title
        font.pixelSize: Theme.sizes.titleLarge
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }

    CorvelPageGuide {
        visible: page.model.previewError === ""
        pageKey: "film-template-preview"
        speaker: CorvelGuideSpeaker.Vevu
        koreanText: "재생 버튼으로 스타일을 확인하세요. 마음에 들면 ‘내 사진으로 만들기’를 눌러 원본 사진을 준비해요."
        englishText: "Play the sample to see its style. If you like it, choose Create with my photo to prepare your portrait."
    }
    BasicCharacterGuide {
        screenId: "template-detail-error"
        character: GuideCharacter.Vuv
        message: page.model.previewError
    }

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(280, parent.width)
        Layout.preferredHeight: width * 16 / 9

        ContentImage {
            anchors.fill: parent
            visible: !page.model.previewShown
            reference: page.model.poster
            allowOriginalFallback: false
            radius: 16
            label: page.model.title
        }
        ScreenHost {
            anchors.fill: parent
            visible: page.model.previewShown
            screen: page.model.frame
        }
    }

    CorvelGuideTarget {
        Layout.alignment: Qt.AlignHCenter
        active: page.model.canChoose

        CorvelButton {
            objectName: "selected-reference-continue"
            role: CorvelActionRole.Navigation
            iconName: "photo_camera"
            text: "내 사진으로 만들기" // Fixed: the template page's way on reads so in every language
            enabled: page.model.canChoose
            onClicked: page.model.choose()
        }
    }
    // The guide tells it once; the reason stays beside the button that it keeps shut.
    AppText {
        objectName: "film-template-why"
        Layout.fillWidth: true
        visible: page.model.previewError !== ""
        text: Lang.tr(page.model.previewError)
        color: Glam.muted
        font.pixelSize: Theme.sizes.bodySmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
