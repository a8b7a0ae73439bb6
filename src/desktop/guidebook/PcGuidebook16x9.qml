import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// Three columns: the two guide characters, the steps to the debut, and where things are.
ScaledCanvas {
    id: page

    required property PcGuidebookModel book
    readonly property var steps: book.steps

    signal go(string id)

    maximumScale: 1

    component Heading: PcLine {
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.text(20)
        font.weight: Font.Black
    }

    ColumnLayout {
        width: Math.round(520 * page.u)
        height: parent.height
        spacing: Math.round(8 * page.u)

        PcLine {
            text: Lang.koEn("가이드북", "GUIDEBOOK")
            color: Glam.pink
            font.pixelSize: Theme.sizes.text(15)
            font.weight: Font.Black
            font.letterSpacing: 2 * page.u
        }

        PcGoldTitle {
            Layout.fillWidth: true
            text: Lang.koEn("루미와 리오의 안내", "Vevu & Vuv guide")
            size: 44
        }

        AppText {
            Layout.fillWidth: true
            text: Lang.koEn("루미는 쓰는 방법과 결과를, 리오는 기능과 기술을 알려 줘요.",
                            "Vevu explains how to use things and what you get. Vuv explains features and tech.")
            color: Glam.muted
            font.pixelSize: Theme.sizes.text(16)
        }

        Repeater {
            model: page.book.guides

            PcGuideCard {
                required property var modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Math.round(8 * page.u)
                guide: modelData
            }
        }
    }

    ColumnLayout {
        x: Math.round(544 * page.u)
        width: Math.round(732 * page.u)
        height: parent.height
        spacing: Math.round(10 * page.u)

        Row {
            spacing: Math.round(12 * page.u)

            Heading {
                id: stepsHeading
                text: Lang.koEn("처음부터 데뷔까지", "From the start to your debut")
            }

            AppText {
                anchors.baseline: stepsHeading.baseline
                text: Lang.koEn("누르면 그 화면으로 가요", "Tap to go there")
                color: Glam.muted
            }
        }

        Repeater {
            model: page.steps.length

            PcGuideStep {
                required property int index

                Layout.fillWidth: true
                Layout.fillHeight: true
                step: page.steps[index]
                number: index + 1
                onClicked: page.go(step.id)
            }
        }
    }

    ColumnLayout {
        x: Math.round(1300 * page.u)
        width: page.drawnWidth - x
        height: parent.height
        spacing: Math.round(10 * page.u)

        Heading { text: Lang.koEn("자주 묻는 질문", "FAQ") }

        PcGuideBox {
            id: questionBox
            Layout.fillWidth: true
            spacing: Math.round(14 * page.u)

            Repeater {
                model: page.book.questions

                Column {
                    id: question

                    required property var modelData

                    width: questionBox.contentWidth
                    spacing: Math.round(2 * page.u)

                    AppText {
                        width: parent.width
                        text: question.modelData.label
                        color: "white"
                        font.pixelSize: Theme.sizes.text(16)
                        font.weight: Font.ExtraBold
                    }

                    AppText {
                        width: parent.width
                        text: question.modelData.value
                        color: Glam.muted
                        font.pixelSize: Theme.sizes.text(15)
                    }
                }
            }
        }

        Heading {
            Layout.topMargin: Math.round(8 * page.u)
            text: Lang.koEn("기능 지도", "Feature map")
        }

        PcGuideBox {
            id: mapBox
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Math.round(26 * page.u)

            Repeater {
                model: page.book.featureMap

                PcFeatureGroup {
                    required property var modelData

                    width: mapBox.contentWidth
                    group: modelData
                }
            }
        }
    }
}
