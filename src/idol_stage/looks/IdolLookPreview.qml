import QtQuick
import QtQuick.Layouts
import Starvale.IdolStage
import Starvale.Ui

// The members-only full preview of the looks; "Create this look" answers with the shown one.
SheetFrame {
    id: sheet

    required property IdolLookPreviewModel model
    readonly property real available: (Window.height > 0 ? Window.height : 900) * 0.87

    objectName: "stage-preview"
    maximumHeight: available
    onDismissRequested: sheet.model.dismiss()

    GlamMemberOnly {
        Layout.fillWidth: true
        implicitHeight: item ? item.implicitHeight : 420

        ColumnLayout {
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                AppText {
                    Layout.fillWidth: true
                    text: "YOUR NEXT LOOK"
                    font.pixelSize: Theme.sizes.titleLarge
                    font.weight: Font.Bold
                    font.letterSpacing: 1.6
                }
                CorvelIconButton {
                    objectName: "stage-preview-close"
                    iconName: "close"
                    tooltip: Lang.koEn("프리뷰 닫기", "Close preview")
                    onClicked: sheet.model.dismiss()
                }
            }
            CorvelPageGuide {
                Layout.fillWidth: true
                pageKey: "idol-look-preview"
                speaker: CorvelGuideSpeaker.Vevu
                koreanText: "좌우로 넘겨 비교해요. 원하는 사진에서 ‘이 분위기로 만들기’를 누르면 준비 화면이 열려요."
                englishText: "Swipe to compare. Tap Create this look on your favorite photo to open the preparation screen."
            }
            Pager {
                id: pages
                objectName: "stage-preview-slider"
                Accessible.name: Lang.koEn("룩 미리보기", "Look previews")
                Layout.fillWidth: true
                Layout.preferredHeight: sheet.available * 0.52
                clip: true
                model: sheet.model.entries
                // The model holds the shown look: a flick writes it, and the list follows it, also when it would
                // fall back to its first page while it is laid out.
                readonly property int wanted: sheet.model.index
                function follow() {
                    if (count > wanted && width > 0 && currentIndex !== wanted) {
                        currentIndex = wanted
                        positionViewAtIndex(wanted, ListView.Beginning)
                    }
                }
                onWantedChanged: follow()
                onCountChanged: follow()
                onWidthChanged: follow()
                onCurrentIndexChanged: if (!moving) follow()
                onMovementEnded: sheet.model.index = currentIndex
                Component.onCompleted: follow()
                delegate: IdolStageImage {
                    required property var modelData
                    width: pages.width
                    height: pages.height
                    reference: modelData.preview
                    fit: PictureFit.Contain
                    radius: 16
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 16
                CorvelIconButton {
                    objectName: "stage-preview-previous"
                    iconName: "arrow_back"
                    tooltip: Lang.koEn("이전 콘셉트", "Previous look")
                    enabled: sheet.model.index > 0
                    onClicked: sheet.model.index = sheet.model.index - 1
                }
                AppText { objectName: "stage-preview-position"; text: sheet.model.position; Accessible.name: text }
                CorvelIconButton {
                    objectName: "stage-preview-next"
                    iconName: "arrow_forward"
                    tooltip: Lang.koEn("다음 콘셉트", "Next look")
                    enabled: sheet.model.index + 1 < sheet.model.entries.length
                    onClicked: sheet.model.index = sheet.model.index + 1
                }
            }
            AppText { objectName: "stage-preview-title"; Layout.fillWidth: true; text: sheet.model.title; maximumLineCount: 2; elide: Text.ElideRight; font.pixelSize: Theme.sizes.titleLarge; font.weight: Font.Bold }
            CorvelGuideTarget {
                Layout.fillWidth: true
                implicitHeight: select.implicitHeight
                CorvelButton {
                    id: select
                    objectName: "stage-preview-select"
                    anchors.fill: parent
                    role: CorvelActionRole.Guide
                    trailingIconName: "north_east"
                    text: Lang.koEn("이 분위기로 만들기", "Create this look")
                    onClicked: sheet.model.choose()
                }
            }
        }
    }
}
