import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// The shooting plan: the scene or a close-up's advice, RECORD and IMPORT CLIP, the light, and reference clips.
CorvelScaffold {
    id: page

    required property ShootModel model

    objectName: "shoot-page"
    title: "YOUR TAKE"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 860
        padding: 28
        spacing: 16

        GlamHoloPanel {
            seed: 7

            ColumnLayout {
                width: parent.width
                spacing: 10

                AppText {
                    text: page.model.sceneMode ? "PRACTICE SCENE · 15s" : "FREE TAKE · 90s"
                    color: Glam.lilac
                    font.pixelSize: Theme.sizes.labelLarge
                    font.weight: Font.Bold
                    font.letterSpacing: 1.6
                }
                GlamGoldText {
                    objectName: "shoot-heading"
                    Layout.fillWidth: true
                    text: page.model.heading
                    size: Theme.sizes.headlineMedium
                    maxLines: 2
                }
                AppText {
                    objectName: "shoot-subtitle"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: page.model.subtitle
                    color: Theme.colors.text
                    font.pixelSize: Theme.sizes.bodyLarge
                    wrapMode: Text.Wrap
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    spacing: 8

                    Repeater {
                        model: page.model.settingLines

                        GlamBadge { required property string modelData; text: modelData }
                    }
                }
            }
        }

        ProgressLine {
            objectName: "shoot-busy"
            Layout.fillWidth: true
            visible: page.model.busy
        }

        Flow {
            Layout.fillWidth: true
            spacing: 12

            CorvelButton {
                objectName: "shoot-record"
                role: CorvelActionRole.Upload
                iconName: "videocam"
                text: "RECORD"
                enabled: page.model.canCapture
                onClicked: page.model.record()
            }
            CorvelButton {
                objectName: "shoot-import"
                role: CorvelActionRole.Upload
                variant: ButtonVariant.Outlined
                iconName: "video_library"
                text: "IMPORT CLIP"
                enabled: page.model.canCapture
                onClicked: page.model.importClip()
            }
            CorvelButton {
                objectName: "shoot-retry"
                visible: page.model.pending
                role: CorvelActionRole.Guide
                variant: ButtonVariant.Text
                iconName: "refresh"
                text: "RETRY SAVE"
                enabled: !page.model.busy
                onClicked: page.model.retrySave()
            }
        }

        ExpansionTile {
            objectName: "shoot-camera-look"
            Layout.fillWidth: true
            iconName: "wb_sunny"
            title: "CAMERA LOOK"
            contentSpacing: 8

            AppText {
                text: "LIGHT"
                color: Glam.lightGold
                font.pixelSize: Theme.sizes.labelLarge
                font.weight: Font.Bold
                font.letterSpacing: 1.2
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: page.model.lights

                    CorvelChip {
                        required property string modelData

                        objectName: "shoot-light-" + modelData.toLowerCase().replace(" ", "-")
                        text: modelData
                        selected: page.model.light === modelData
                        borderWidth: selected ? 2 : 1
                        enabled: !page.model.busy
                        onClicked: page.model.chooseLight(modelData)
                    }
                }
            }
        }

        CorvelButton {
            objectName: "shoot-reference"
            role: CorvelActionRole.Navigation
            variant: ButtonVariant.Text
            trailingIconName: page.model.referencesShown ? "expand_less" : "expand_more"
            text: page.model.referencesShown ? "CLOSE REFERENCE" : "REFERENCE"
            enabled: !page.model.busy
            onClicked: page.model.toggleReferences()
        }

        ScreenHost {
            Layout.fillWidth: true
            visible: page.model.referencesShown
            screen: page.model.lookbook
        }
        ScreenHost {
            Layout.fillWidth: true
            visible: page.model.referencesShown
            screen: page.model.showcase
        }
    }
}
