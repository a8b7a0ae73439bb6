import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// The panel beside the monitor: headline, films, story cuts and facts, over the part's actions.
Rectangle {
    id: side

    required property PcPartModel model
    property alias extra: extra.data
    readonly property var texts: model.texts

    radius: 14
    color: Qt.alpha(PcColors.well, 0.72)
    border.color: PcColors.hairline

    component Section: Column {
        width: parent.width
        topPadding: 16
        spacing: 6
    }

    ScrollArea {
        objectName: "pc-part-side"
        x: 2
        y: 2
        width: side.width - 4
        height: (actions.visible ? actions.y - 12 : side.height - 2) - y
        contentHeight: sections.height + 32

        Column {
            id: sections
            x: 22
            y: 20
            width: side.width - 48

            PcLine {
                width: parent.width
                bottomPadding: 6
                text: side.texts.kicker
                color: Glam.pink
                font.weight: Font.ExtraBold
                font.letterSpacing: 1.2
            }

            PcGoldTitle {
                width: parent.width
                text: side.texts.title
                size: 48
                bottomPadding: 0
                fontSizeMode: Text.HorizontalFit
            }

            PcLine {
                width: parent.width
                topPadding: 2
                text: side.texts.description
                color: Glam.muted
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 13
                font.pixelSize: 15
            }

            Section {
                id: extra
                visible: children.length > 0
            }

            // The films, the cuts and the facts come a frame after the headline.
            AfterFirstFrame {
                width: parent.width

                Column {
                    width: sections.width

                    Section {
                        visible: side.model.takes.count > 0

                        PcPartHeading {
                            text: Pc.tr("영상", "Films")
                            note: Pc.tr("누르면 왼쪽 모니터에서 재생", "Tap to play on the monitor")
                        }

                        Repeater {
                            model: side.model.takes

                            PcTakeRow { width: sections.width; model: side.model }
                        }
                    }

                    Section {
                        visible: side.model.cuts.count > 0

                        PcPartHeading { text: Pc.tr("스토리 컷", "Story cuts") }

                        Row {
                            spacing: 10

                            Repeater {
                                model: side.model.cuts

                                PcCutTile {
                                    width: (sections.width + 10) / Math.max(1, side.model.cuts.count) - 10
                                    model: side.model
                                }
                            }
                        }
                    }

                    Section {
                        visible: side.texts.facts.length > 0
                        topPadding: 28

                        PcPartHeading { text: side.texts.factsTitle }
                        PcFactBox { width: parent.width; facts: side.texts.facts }
                    }
                }
            }
        }
    }

    // A part without actions makes none.
    Loader {
        id: actions
        x: 24
        y: side.height - height - 20
        width: side.width - 48
        height: 54
        active: side.texts.primary !== "" || side.texts.secondary !== ""
        visible: active

        sourceComponent: RowLayout {
            spacing: 12

            PcGoldButton {
                objectName: "pc-part-primary"
                Layout.fillWidth: true
                Layout.preferredWidth: 300
                visible: text !== ""
                text: side.texts.primary
                onClicked: side.model.runPrimary()
            }

            PcButton {
                objectName: "pc-part-secondary"
                Layout.fillWidth: true
                Layout.preferredWidth: 200
                visible: text !== ""
                text: side.texts.secondary
                minimumHeight: 54
                radius: 27
                font.pixelSize: 16
                onClicked: side.model.runSecondary()
            }
        }
    }
}
