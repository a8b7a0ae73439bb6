import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.IdolStage
import Starvale.Ui

// The GLIMRA stage's hub: the five stage cameras on the monitor, above the lower band.
PcFrame16x9 {
    id: page

    required property IdolConceptLandingModel model

    objectName: "idol-concept-landing"
    title: "GLIMRA"
    scrollKey: "idol-sublanding-scroll"
    sideWidth: 470
    bodyFill: true
    actions: [LanguageAction {}]

    body: PcIdolPage {
        anchors.fill: parent

        PcPartFrame16x9 {
            anchors.fill: parent
            model: page.model
            // The camera switches stand with the actions, under the headline, as the stage's control deck.
            sideFoot: [
                RowLayout {
                    width: parent.width
                    spacing: Math.round(10 * Theme.zoom)

                    PcLine {
                        text: page.model.camHeading
                        color: Glam.lightGold
                        font.pixelSize: Theme.sizes.text(16)
                        font.weight: Font.ExtraBold
                    }
                    PcLine {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        text: page.model.camSubtitle
                        color: Glam.muted
                        font.pixelSize: Theme.sizes.text(12)
                        elide: Text.ElideRight
                    }
                },
                GlamCamSetting {
                    objectName: "idol-cam-setting"
                    width: parent.width
                    labels: page.model.camLabels
                    initial: [2]
                }
            ]
        }

        // The band comes right after the monitor's first frame.
        band: AfterFirstFrame {
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 420

            ScreenHost { screen: page.model.band }
        }
    }
}
