import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

Loader {
    id: root

    required property MediaLookbookModel model
    readonly property bool grid: model.placement === "EXPLORE"
    readonly property bool pageGuide: grid || model.placement === "STUDIO"

    active: model.cards.count > 0

    sourceComponent: ColumnLayout {
        spacing: 6

        AppText {
            Layout.fillWidth: true
            text: Lang.tr("VIDEO LOOKBOOK")
            font.family: Theme.serifFamily
            font.pixelSize: Theme.sizes.titleLarge
        }

        Loader {
            Layout.fillWidth: true
            sourceComponent: root.pageGuide ? howTo : remark

            Component {
                id: howTo

                CorvelPageGuide {
                    pageKey: root.grid ? "explore-lookbook" : "studio-lookbook"
                    speaker: root.grid ? CorvelGuideSpeaker.Vevu : CorvelGuideSpeaker.Partner
                    koreanText: "영상 사진을 누르면 예시가 열려요. 마음에 드는 장면을 찾았으면 그 아래 ‘영상 만들기’를 눌러 제작을 준비해 보세요."
                    englishText: "Tap a thumbnail to preview its scene. To work from that reference, tap the create-video button below its title."
                }
            }

            Component {
                id: remark

                BasicCharacterGuide {
                    screenId: "video-lookbook-" + root.model.placement.toLowerCase()
                    character: GuideCharacter.Vuv
                    announceNew: false
                    message: [QT_TR_NOOP("짧게 보고, 나의 장면을 떠올려 보세요. ▶"), QT_TR_NOOP("AI 제작 참고 영상 · 연기·안무 시범과는 구분됩니다.")]
                }
            }
        }

        CorvelButton {
            objectName: "lookbook-gallery"
            Layout.alignment: Qt.AlignRight
            role: CorvelActionRole.Navigation
            iconName: "grid_view"
            text: root.model.galleryLabel
            onClicked: root.model.openGallery()
        }

        Flickable {
            objectName: root.grid ? "explore-lookbook-grid" : "studio-lookbook-scroll"
            Layout.fillWidth: true
            implicitHeight: cards.height
            contentWidth: cards.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width + 1
            clip: interactive
            T.ScrollBar.horizontal: CorvelScrollBar {}

            Grid {
                id: cards
                columns: root.grid ? 3 : Math.max(1, root.model.cards.count)
                columnSpacing: 8
                rowSpacing: 12

                Repeater {
                    model: root.model.cards

                    LookbookCard {
                        required property int index

                        width: Math.max(0, (root.width - 16) / 3)
                        inGrid: root.grid
                        onPreviewRequested: root.model.preview(index)
                        onCreateRequested: root.model.create(index)
                    }
                }
            }
        }
    }
}
