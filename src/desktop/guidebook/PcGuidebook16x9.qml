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
        font.pixelSize: 20
        font.weight: Font.Black
    }

    ColumnLayout {
        width: 520
        height: parent.height
        spacing: 8

        PcLine {
            text: Lang.koEn("가이드북", "GUIDEBOOK")
            color: Glam.pink
            font.pixelSize: 15
            font.weight: Font.Black
            font.letterSpacing: 2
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
            font.pixelSize: 16
        }

        Repeater {
            model: page.book.guides

            PcGuideCard {
                required property var modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 8
                guide: modelData
            }
        }
    }

    ColumnLayout {
        x: 544
        width: 732
        height: parent.height
        spacing: 10

        Row {
            spacing: 12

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
        x: 1300
        width: 540
        height: parent.height
        spacing: 10

        Heading { text: Lang.koEn("자주 묻는 질문", "FAQ") }

        PcGuideBox {
            Layout.fillWidth: true
            spacing: 14

            Repeater {
                model: page.book.questions

                Column {
                    id: question

                    required property var modelData

                    width: 500
                    spacing: 2

                    AppText {
                        width: parent.width
                        text: question.modelData.label
                        color: "white"
                        font.pixelSize: 16
                        font.weight: Font.ExtraBold
                    }

                    AppText {
                        width: parent.width
                        text: question.modelData.value
                        color: Glam.muted
                        font.pixelSize: 15
                    }
                }
            }
        }

        Heading {
            Layout.topMargin: 8
            text: Lang.koEn("기능 지도", "Feature map")
        }

        PcGuideBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 26

            Repeater {
                model: page.book.featureMap

                PcFeatureGroup {
                    required property var modelData

                    width: 500
                    group: modelData
                }
            }
        }
    }
}
