import QtQuick
import QtQuick.Layouts
import Starvale.IdolStage
import Starvale.Ui

// "THE LOOKBOOK": the archive films two to a row, by kind and template style.
// Fixed: the archive shows its headings, labels and counts as written, in every language; its page guide is a pair
GlamPage {
    id: page

    required property MediaArchiveModel model

    objectName: "media-archive"
    title: "THE LOOKBOOK"
    mainKey: "lookbook-gallery-scroll"
    actions: [
        CorvelIconButton {
            objectName: "lookbook-choose-coach"
            visible: page.model.choosesField
            iconName: "school"
            tooltip: "강사 선택"
            onClicked: page.model.chooseField()
        },
        CorvelIconButton {
            objectName: "lookbook-refresh"
            iconName: "refresh"
            tooltip: "룩북 새로고침"
            onClicked: page.model.refresh()
        }
    ]

    // Another kind or style starts the gallery again at its top.
    function choose(kind, style) {
        if (kind !== "")
            page.model.chooseKind(kind)
        else
            page.model.chooseStyle(style)
        page.controller.contentY = 0
    }

    component Choice: CorvelChip {
        required property var modelData
        required property string chosen

        text: modelData.label
        selected: chosen === modelData.key
    }

    ColumnLayout {
        spacing: 14
        Layout.fillWidth: true
        Layout.maximumWidth: 720
        Layout.alignment: Qt.AlignHCenter

        GlamHeadline { title: "전체 갤러리"; subtitle: page.model.total; Layout.fillWidth: true }

        CorvelPageGuide {
            pageKey: "gallery-preview"
            koreanText: "움직이는 예시는 FILMS, 사진은 IMAGES를 눌러 보세요. 마음에 드는 썸네일을 누르면 크게 볼 수 있어요."
            englishText: "Choose FILMS for moving examples or IMAGES for photos. Tap a thumbnail to take a closer look."
            Layout.fillWidth: true
        }

        ExpansionTile {
            objectName: "lookbook-creation-templates"
            visible: page.model.templateStrip !== null
            title: "제작 템플릿 3종"
            expanded: page.model.templatesOpen
            onExpandedChanged: page.model.templatesOpen = expanded
            Layout.fillWidth: true

            ScreenHost { screen: page.model.templateStrip; Layout.fillWidth: true }
        }

        Flow {
            objectName: "lookbook-kinds"
            spacing: 8
            Layout.fillWidth: true

            Repeater {
                model: [{key: "video", label: "FILMS"}, {key: "image", label: "IMAGES"}]

                Choice {
                    objectName: "lookbook-kind-" + modelData.key
                    chosen: page.model.kind
                    onClicked: page.choose(modelData.key, "")
                }
            }
        }

        Flow {
            objectName: "lookbook-styles"
            visible: page.model.kind === "video"
            spacing: 8
            Layout.fillWidth: true

            Repeater {
                model: [{key: "all", label: "ALL"}, {key: "magazine", label: "MAGAZINE"},
                        {key: "fresh-pop", label: "FRESH POP"}, {key: "metal", label: "METAL"}]

                Choice {
                    objectName: "lookbook-style-" + modelData.key
                    chosen: page.model.style
                    onClicked: page.choose("", modelData.key)
                }
            }
        }

        AppText {
            objectName: "lookbook-visible-count"
            text: page.model.visibleCount
            color: Glam.lightGold
            font.weight: Font.Bold
            font.letterSpacing: 1.2
        }

        Grid {
            id: gallery
            objectName: "lookbook-gallery"
            columns: 2
            spacing: 8
            Layout.fillWidth: true

            Repeater {
                model: page.model.items

                CorvelHover {
                    id: card

                    required property var modelData

                    kind: CorvelHoverKind.Card
                    reserveSpace: false
                    radius: 16
                    width: (gallery.width - gallery.spacing) / 2

                    Pressable {
                        objectName: "lookbook-card-" + card.modelData.id
                        width: card.width
                        height: column.implicitHeight
                        reserveSpace: false
                        hoverEffect: false
                        radius: 16
                        text: card.modelData.title
                        onClicked: page.model.openFilm(card.modelData.id)

                        Column {
                            id: column
                            width: parent.width
                            spacing: 6
                            bottomPadding: 10

                            MediaThumbnail {
                                objectName: "gallery-media-" + card.modelData.id
                                width: parent.width
                                reference: card.modelData.poster
                                title: card.modelData.title
                                contain: true
                            }
                            AppText {
                                width: parent.width
                                leftPadding: 4
                                text: card.modelData.title
                                color: Brand.ivory
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                            AppText {
                                leftPadding: 4
                                text: card.modelData.length
                                color: Glam.muted
                                font.pixelSize: Theme.sizes.bodySmall
                            }
                        }
                    }
                }
            }
        }
    }

    FirstFrameGate { onOpened: page.model.firstFrameShown() }
}
