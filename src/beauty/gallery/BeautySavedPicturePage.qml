import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

GalleryPage {
    id: page

    required property BeautySavedPictureModel model
    readonly property int shown: model.content
    readonly property real mediaHeight: Math.max(180, Math.min(Window.height * 0.55, 520))

    component Action: CorvelButton {
        variant: ButtonVariant.Outlined
        minimumWidth: 200
        minimumHeight: 50
        radius: 25
    }

    objectName: "beauty-saved-picture"
    title: Lang.tr("저장한 결과")
    sameAccount: model.sameUser
    maximumWidth: 860

    actions: CorvelIconButton {
        objectName: "saved-result-report"
        iconName: "flag"
        tooltip: Lang.tr("AI 결과 신고")
        enabled: page.model.sameUser
        onClicked: page.model.report()
    }

    AppText {
        Layout.fillWidth: true
        text: page.model.headline
        font.pixelSize: Theme.sizes.headlineSmall
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
    }

    AppText { Layout.fillWidth: true; Layout.topMargin: -6; text: page.model.dateLine; color: Theme.colors.mutedText }

    CorvelPageGuide {
        visible: page.model.guide.length > 0
        pageKey: "saved-result-detail"
        speaker: CorvelGuideSpeaker.Partner
        koreanText: page.model.guide[0] ?? ""
        englishText: page.model.guide[1] ?? ""
    }

    BasicCharacterGuide {
        screenId: "saved-result-notice"
        announceNew: true
        message: page.model.notice
        // The buttons that cause a notice lie far below it.
        onVisibleChanged: if (visible) page.controller.scrollTo(0)
    }

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 48
        visible: page.shown === BeautySavedPictureModel.Waiting
    }

    ScreenHost {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(implicitHeight, page.mediaHeight)
        visible: page.shown === BeautySavedPictureModel.Film
        screen: page.model.frame
    }

    Loader {
        Layout.fillWidth: true
        active: page.shown === BeautySavedPictureModel.Comparison
        visible: active
        sourceComponent: BeautyBeforeAfter { before: page.model.sourceFile; after: page.model.resultFile }
    }

    Loader {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: page.mediaHeight * 9 / 16
        Layout.preferredHeight: page.mediaHeight
        active: page.shown === BeautySavedPictureModel.Photo
        visible: active

        sourceComponent: ContentImage {
            objectName: "saved-result-photo"
            reference: page.model.resultFile
            fit: PictureFit.Contain
            radius: 20
            errorView: AppText {
                text: Lang.tr("사진 파일을 열지 못했습니다.")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        enabled: page.model.canAct
        spacing: 0

        Action {
            objectName: "saved-result-export"
            variant: ButtonVariant.Filled
            color: enabled ? Glam.gold : Theme.colors.card
            textColor: enabled ? Theme.colors.onPrimary : Theme.colors.disabledText
            iconName: "download"
            text: page.model.video ? Lang.tr("영상 내보내기") : Lang.tr("사진 내보내기")
            onClicked: page.model.exportToFile()
        }

        Action {
            objectName: "saved-result-share"
            iconName: "share"
            text: Lang.tr("공유")
            onClicked: page.model.share()
        }

        Action {
            objectName: "saved-result-new-production"
            visible: !page.model.video && page.model.resultFile !== ""
            text: Lang.tr("보관 이미지로 새 제작 준비")
            onClicked: page.model.prepareNewProduction()
        }
    }

    ProgressLine { Layout.alignment: Qt.AlignHCenter; Layout.maximumWidth: 420; visible: page.model.exporting }

    Action {
        objectName: "saved-result-continue"
        Layout.alignment: Qt.AlignHCenter
        enabled: page.model.canAct
        text: Lang.tr("이 제작 이어서 열기")
        onClicked: page.model.continueProduction()
    }

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("기존 제작 화면을 엽니다. 서버 기록이 만료되면 이어갈 수 없습니다.")
        color: Theme.colors.mutedText
        font.pixelSize: Theme.sizes.bodySmall
        horizontalAlignment: Text.AlignHCenter
    }
}
