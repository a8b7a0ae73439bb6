import QtQuick
import Starvale.Ui

Item {
    id: root

    required property MultiAngleModel model

    implicitWidth: 480
    implicitHeight: row.height

    Row {
        id: row
        spacing: 6

        Repeater {
            model: root.model.samples

            Column {
                id: sample

                required property var modelData
                required property int index

                width: Math.max(0, (root.width - 12) / 3)

                GlamRimCard {
                    id: card
                    objectName: "idol-multiangle-" + sample.index
                    width: sample.width
                    height: width * 9 / 16
                    radius: 10
                    pressable: true
                    text: sample.modelData.name
                    onClicked: root.model.play(sample.index)

                    ContentImage {
                        anchors.fill: parent
                        radius: card.contentRadius
                        reference: sample.modelData.poster
                        Accessible.ignored: true

                        PlayBadge { anchors.centerIn: parent; size: 36 }
                    }
                }

                AppText {
                    width: sample.width
                    topPadding: 6
                    text: sample.modelData.name
                    color: Glam.gold
                    font.pixelSize: Theme.sizes.labelMedium
                    font.weight: Font.Bold
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }

                AppText {
                    width: sample.width
                    text: sample.modelData.description
                    color: Glam.lilac
                    font.pixelSize: Theme.sizes.labelSmall
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
}
