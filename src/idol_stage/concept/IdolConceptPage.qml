import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.IdolStage
import Starvale.Ui

// One saved concept, chosen on the slider and framed on the camera picker.
ConceptStage {
    id: page

    required property IdolConceptModel model
    readonly property bool chosen: model.selectedId !== ""
    readonly property int count: model.references.length

    objectName: "idol-concept"
    title: "GLIMRA"
    background: "assets/images/concept-shooting-background.jpg"

    PcSplitBody {
        anchors.fill: parent
        mainKey: "concept-scroll"
        mainLeft: true
        clearsGuideTab: true

        PlanTextSurface { text: Lang.tr("메이크업 콘셉트"); Layout.fillWidth: true }

        ProgressLine { visible: !page.model.loaded && page.model.error === ""; Layout.fillWidth: true }

        BasicCharacterGuide {
            visible: !page.model.loaded && page.model.error !== ""
            screenId: "concept"
            character: GuideCharacter.Vevu
            message: page.model.loaded ? "" : page.model.error
            Layout.fillWidth: true
        }
        CorvelButton {
            objectName: "concept-retry"
            visible: !page.model.loaded && page.model.error !== ""
            variant: ButtonVariant.Outlined
            text: Lang.tr("다시 확인하기")
            onClicked: page.model.load()
        }

        CorvelPageGuide {
            visible: page.model.loaded && page.count === 0
            pageKey: "idol-no-concepts"
            koreanText: "아직 고른 콘셉트가 없어요. ‘이미지 선택’에서 마음에 드는 스타일을 고르고 저장해 주세요."
            englishText: "No concepts yet. Tap Select images, choose the styles you like and save your picks."
            Layout.fillWidth: true
        }
        CorvelGuideTarget {
            visible: page.model.loaded && page.count === 0
            active: visible

            ScreenHost { screen: page.model.selectionButton }
        }
        CorvelPageGuide {
            visible: page.model.loaded && page.count > 0 && !page.chosen
            pageKey: "idol-pick-concept"
            koreanText: "사진을 좌우로 넘겨 보세요. 원하는 사진을 눌러 체크 표시가 생기면 아래에서 촬영 구도를 정할 수 있어요."
            englishText: "Swipe through the photos. Tap one to mark it with a check, then choose its framing below."
            Layout.fillWidth: true
        }
        CorvelPageGuide {
            visible: page.model.loaded && page.chosen
            pageKey: "idol-concept-framing"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "체크된 사진으로 진행해요. 아래에서 구도를 살펴보고 ‘이 콘셉트로 메이크업 준비’를 누르세요."
            englishText: "The checked photo is selected. Review the framing below, then tap the button to prepare makeup."
            Layout.fillWidth: true
        }
        AppText {
            objectName: "concept-result-unavailable"
            visible: page.model.resultUnavailable
            text: Lang.tr("결과 확인 필요")
            color: Glam.pink
            font.weight: Font.Bold
        }

        Pager {
            id: slider
            objectName: "concept-slider"
            Accessible.name: Lang.koEn("컨셉 사진", "Concept photos")
            visible: page.count > 0
            viewportFraction: 0.82
            spacing: 0
            model: page.model.references
            currentIndex: page.model.currentPage
            onCurrentIndexChanged: page.model.currentPage = currentIndex
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(560, Math.max(320, page.height * 0.5))

            delegate: Item {
                id: slide

                required property var modelData
                required property int index

                width: slider.pageWidth
                height: slider.pageHeight

                CorvelGuideTarget {
                    anchors.fill: parent
                    anchors.margins: 8
                    active: !page.chosen && slider.currentIndex === slide.index

                    Pressable {
                        objectName: "concept-" + slide.modelData.id
                        anchors.fill: parent
                        reserveSpace: false
                        radius: 18
                        text: slide.modelData.label
                        borderWidth: slide.modelData.selected ? 5 : 1
                        borderColor: slide.modelData.selected ? "#FFD3FF56" : "#40FFFFFF"
                        ScreenReader.checkable: true
                        ScreenReader.checked: slide.modelData.selected
                        onClicked: page.model.select(slide.modelData.id)

                        RoundedClip {
                            anchors.fill: parent
                            anchors.margins: slide.modelData.selected ? 5 : 1
                            radius: 14

                            // The same picture, dimmed, fills the card around the upright portrait.
                            ContentImage {
                                anchors.fill: parent
                                reference: slide.modelData.imageRef
                                fit: PictureFit.Cover
                                opacity: 0.35
                                Accessible.ignored: true
                            }
                            PortraitPreview { anchors.fill: parent; imageRef: slide.modelData.imageRef }
                        }
                        Rectangle {
                            visible: slide.modelData.selected
                            anchors { top: parent.top; right: parent.right; margins: 14 }
                            width: 40
                            height: 40
                            radius: 20
                            color: "#FFD3FF56"

                            Icon { anchors.centerIn: parent; name: "check"; size: 26; color: "#FF14210A" }
                        }
                    }
                }
            }
        }

        AppText {
            objectName: "concept-position"
            visible: page.count > 0
            text: page.model.position
            color: Glam.muted
            Layout.alignment: Qt.AlignHCenter
        }

        RowLayout {
            visible: page.count > 0
            spacing: 12
            Layout.fillWidth: true

            CorvelButton {
                objectName: "open-public-studio"
                variant: ButtonVariant.Outlined
                iconName: "videocam"
                text: Lang.tr("공개 스튜디오")
                enabled: page.chosen
                onClicked: page.model.openStudio()
            }
            CorvelGuideTarget {
                active: page.chosen
                Layout.fillWidth: true

                CorvelButton {
                    objectName: "concept-makeup"
                    width: parent.width
                    text: Lang.tr("이 콘셉트로 메이크업 준비")
                    enabled: page.chosen
                    onClicked: page.model.makeup()
                }
            }
        }

        AppText {
            objectName: "concept-wish"
            visible: page.model.wish !== ""
            text: page.model.wish
            color: Brand.ivory
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        side: [
            AppText {
                visible: page.count > 0
                text: Lang.tr("구도 선택")
                color: Glam.lightGold
                font.pixelSize: Theme.sizes.titleLarge
                font.weight: Font.Bold
            },
            AfterFirstFrame {
                visible: page.count > 0
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.implicitHeight : 640

                ScreenHost { objectName: "concept-framing"; screen: page.model.picker }
            }
        ]
    }
}
