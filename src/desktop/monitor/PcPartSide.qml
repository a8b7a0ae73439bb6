import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// The panel beside the monitor: headline, films, story cuts and facts, over the part's actions.
Rectangle {
    id: side

    required property PcPartModel model
    property alias extra: extra.data
    // Stands over the actions, outside the scrolling sections, so it is always in view.
    property alias foot: foot.data
    readonly property var texts: model.texts
    readonly property real u: Theme.zoom

    radius: 14 * u
    color: Qt.alpha(PcColors.well, 0.72)
    // A faint gold rim, as the home view's panels have.
    border.color: Qt.alpha(Glam.gold, 0.35)

    // Gold dust over the panel's top, as on the glam panels; it comes a frame after the headline.
    AfterFirstFrame {
        anchors.fill: parent
        anchors.margins: Math.round(5 * side.u)

        GlamDust { seed: 41; dust: 22; sparkles: 4; opacity: 0.5 }
    }

    component Section: Column {
        width: parent.width
        topPadding: Math.round(16 * Theme.zoom)
        spacing: Math.round(6 * Theme.zoom)
    }

    ScrollArea {
        id: scroll
        objectName: "pc-part-side"
        x: 2
        y: 2
        width: side.width - 4
        height: (foot.visible ? footRule.y : actions.visible ? actions.y - Math.round(12 * side.u) : side.height - 2) - y
        contentHeight: sections.height + Math.round(32 * side.u)

        // Over a foot, sections shorter than their space stand in its middle, so the panel does not end in a gap.
        Column {
            id: sections
            x: Math.round(22 * side.u)
            y: Math.round(20 * side.u) + (foot.visible ? Math.max(0, Math.round((scroll.height - height) / 2 - 20 * side.u)) : 0)
            width: side.width - 2 * Math.round(24 * side.u)

            PcLine {
                width: parent.width
                bottomPadding: Math.round(6 * side.u)
                text: side.texts.kicker
                color: Glam.pink
                font.weight: Font.ExtraBold
                font.letterSpacing: 1.2 * side.u
            }

            PcGoldTitle {
                width: parent.width
                text: side.texts.title
                size: 48
                bottomPadding: 0
                fontSizeMode: Text.HorizontalFit
            }

            // A long description takes a second line rather than being cut.
            AppText {
                width: parent.width
                topPadding: Math.round(2 * side.u)
                text: side.texts.description
                color: Glam.muted
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.sizes.text(15)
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
                            id: cutRow
                            spacing: Math.round(10 * side.u)

                            Repeater {
                                model: side.model.cuts

                                PcCutTile {
                                    width: (sections.width + cutRow.spacing) / Math.max(1, side.model.cuts.count) - cutRow.spacing
                                    model: side.model
                                }
                            }
                        }
                    }

                    Section {
                        visible: side.texts.facts.length > 0
                        topPadding: Math.round(28 * side.u)

                        PcPartHeading { text: side.texts.factsTitle }
                        PcFactBox { width: parent.width; facts: side.texts.facts }
                    }
                }
            }
        }
    }

    Rectangle {
        id: footRule
        x: foot.x
        y: foot.y - Math.round(18 * side.u)
        width: foot.width
        height: 1
        visible: foot.visible
        color: PcColors.hairline
    }

    Column {
        id: foot
        x: Math.round(24 * side.u)
        y: (actions.visible ? actions.y : side.height) - height - Math.round(20 * side.u)
        width: side.width - 2 * x
        spacing: Math.round(10 * side.u)
        visible: children.length > 0
    }

    // A part without actions makes none.
    Loader {
        id: actions
        x: Math.round(24 * side.u)
        y: side.height - height - Math.round(20 * side.u)
        width: side.width - 2 * x
        height: Math.round(54 * side.u)
        active: side.texts.primary !== "" || side.texts.secondary !== ""
        visible: active

        sourceComponent: RowLayout {
            spacing: Math.round(12 * side.u)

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
                minimumHeight: actions.height
                radius: actions.height / 2
                font.pixelSize: Theme.sizes.text(16)
                onClicked: side.model.runSecondary()
            }
        }
    }
}
