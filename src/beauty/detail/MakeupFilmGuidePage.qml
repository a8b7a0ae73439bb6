import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// The short page between a makeup detail and the makeup film.
CorvelScaffold {
    id: page

    required property BeautyMakeupFilmGuideModel model

    objectName: "beauty-makeup-film-guide"
    title: Lang.tr("메이크업 과정 영상 준비")

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 640
        spacing: 16

        PortraitPreview {
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            visible: page.model.photo !== ""
            file: page.model.photo
        }
        CorvelPageGuide {
            Layout.fillWidth: true
            pageKey: "makeup-film-intro"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "메이크업 다이어리로 가려면 아래 ‘메이크업 설문·비용 확인’을 누르세요. 다음 화면에서 사진과 동작을 고를 수 있어요."
            englishText: "To enter Makeup Diary, tap the makeup survey and cost button below. On the next screen you can choose a portrait and explore the motions."
        }
        AppText {
            Layout.fillWidth: true
            text: Lang.tr("서버 연결 상태와 설문·비용·동의를 확인한 뒤 단계별 제작을 진행합니다. 연결되지 않은 기능은 실행할 수 없습니다.")
            color: Theme.colors.mutedText
        }
        CorvelButton {
            objectName: "makeup-film-sample"
            Layout.alignment: Qt.AlignHCenter
            variant: ButtonVariant.Text
            role: CorvelActionRole.Guide
            text: Lang.tr("공개 MAKEUP FILM 샘플 보기")
            onClicked: page.model.playSample()
        }
        CorvelGuideTarget {
            Layout.fillWidth: true
            implicitHeight: start.implicitHeight
            CorvelActionButton {
                id: start
                objectName: "makeup-film-start"
                anchors.fill: parent
                role: CorvelActionRole.Navigation
                label: QT_TR_NOOP("메이크업 설문·비용 확인")
                onClicked: page.model.openStudio()
            }
        }
    }
}
