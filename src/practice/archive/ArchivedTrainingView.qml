import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// A practice record of a field this version no longer offers, read-only, in place of its screen.
Item {
    id: view

    required property ArchivedTrainingModel model

    objectName: "archived-training"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    // Its host's bar stands above it, so the record names itself in a line of its own.
    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 760
        padding: 28
        spacing: 14

        AppText {
            objectName: "archived-training-bar"
            Layout.fillWidth: true
            text: view.model.barTitle
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.labelLarge
            font.weight: Font.Bold
            font.letterSpacing: 2
        }

        GlamGoldText {
            Layout.fillWidth: true
            text: view.model.title
            size: Theme.sizes.headlineSmall
        }

        AppText { Layout.fillWidth: true; text: view.model.dateLine; color: Glam.muted }
        AppText { Layout.fillWidth: true; text: view.model.coachLine; color: Glam.muted }

        AppText {
            Layout.fillWidth: true
            text: view.model.unavailable
            color: Glam.lightGold
            wrapMode: Text.Wrap
        }

        Repeater {
            model: view.model.blocks

            GlamRimCard {
                id: block

                required property var modelData

                padding: 18

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    AppText {
                        Layout.fillWidth: true
                        text: block.modelData.title
                        font.pixelSize: Theme.sizes.titleMedium
                        font.weight: Font.Bold
                    }
                    AppText {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: block.modelData.subtitle
                        color: Glam.muted
                    }
                    Repeater {
                        model: block.modelData.lines
                        delegate: SelectableText {
                            required property string modelData
                            Layout.fillWidth: true
                            text: modelData
                        }
                    }
                }
            }
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: view.model.recordings.length > 0
            text: view.model.recordingsTitle
            font.pixelSize: Theme.sizes.titleMedium
            font.weight: Font.Bold
        }

        Repeater {
            model: view.model.recordings

            CorvelButton {
                required property var modelData
                required property int index

                objectName: modelData.key
                variant: ButtonVariant.Outlined
                iconName: "play_arrow"
                text: modelData.label
                onClicked: view.model.play(index)
            }
        }
    }
}
