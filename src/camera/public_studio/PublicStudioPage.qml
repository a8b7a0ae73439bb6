import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

ConceptStage {
    id: page

    required property PublicStudioModel model

    objectName: "public-studio"
    title: QT_TR_NOOP("공개 스튜디오")
    background: "assets/images/public-studio-five-cameras.png"
    backgroundAspect: model.backgroundAspect
    backgroundPart: model.backgroundPart

    component Frame: Rectangle {
        default property alias content: inner.data

        implicitHeight: inner.implicitHeight + 32
        Layout.fillWidth: true
        radius: 18
        // Nearly opaque: the stage picture behind carries its own camera legend, which must not read through.
        color: "#F0120E16"
        border.color: "#40FFFFFF"

        ColumnLayout { id: inner; x: 16; y: 16; width: parent.width - 32; spacing: 12 }
    }

    PcSplitBody {
        anchors.fill: parent
        mainKey: "public-studio-main"
        mainLeft: true
        clearsGuideTab: true

        Frame {
            ScreenHost { screen: page.model.selectionButton; Layout.fillWidth: true }

            ListView {
                objectName: "public-references"
                visible: count > 0
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: page.model.references
                Layout.fillWidth: true
                Layout.preferredHeight: 112

                delegate: Pressable {
                    id: tile

                    required property var modelData

                    objectName: "public-source-" + modelData.id
                    text: Lang.tr("내가 고른 이미지")
                    width: 80
                    height: 112
                    radius: 10
                    borderWidth: 2
                    borderColor: modelData.selected ? "#FFD3FF56" : "#66FFFFFF"
                    ScreenReader.checkable: true
                    ScreenReader.checked: modelData.selected
                    onClicked: page.model.chooseReference(modelData.id)

                    PortraitPreview { anchors.fill: parent; anchors.margins: 2; imageRef: tile.modelData.imageRef }
                }
            }
        }

        Row {
            objectName: "public-samples"
            spacing: 8
            Layout.preferredHeight: 132

            Repeater {
                model: page.model.samples

                Pressable {
                    id: sample

                    required property var modelData

                    objectName: "public-sample-" + modelData.index
                    text: modelData.label
                    width: 92
                    height: 132
                    radius: 10
                    borderWidth: 2
                    borderColor: modelData.selected ? "#FFD3FF56" : "#66FFFFFF"
                    ScreenReader.checkable: true
                    ScreenReader.checked: modelData.selected
                    onClicked: page.model.chooseSample(modelData.index)

                    ContentImage {
                        anchors.fill: parent
                        anchors.margins: 2
                        reference: sample.modelData.imageRef
                        fit: PictureFit.Cover
                        alignY: sample.modelData.alignY
                        radius: 8
                    }
                    // Drawn here too, since a selected tile's own border stands where the shared ring would.
                    FocusRing { radius: 10; visible: sample.visualFocus }
                }
            }
        }

        ScreenHost { route: "ptz-entry-button"; Layout.fillWidth: true }

        // The picker, its stage and its film panel come right after the page's first frame, in their frame.
        side: [
            Frame {
                AfterFirstFrame {
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 720

                    ScreenHost { screen: page.model.picker }
                }
            }
        ]
    }
}
