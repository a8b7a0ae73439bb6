import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// What a first image from the member's own photo can look like: six sample looks from one sheet.
ColumnLayout {
    id: preview

    /// "label", "x", "y", "width", "height" of each sample.
    required property var samples
    readonly property int columns: TextScale.exceeds(16, 24) ? 1 : 2

    signal chosen()

    spacing: 12

    GlimraTitle { Layout.alignment: Qt.AlignHCenter }

    CorvelButton {
        objectName: "first-image-choose"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        role: CorvelActionRole.Generate
        variant: ButtonVariant.Outlined
        radius: height / 2
        text: Lang.trOrEnglish("취향과 내 사진 고르기", "Choose preferences and my photo")
        onClicked: preview.chosen()
    }

    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        text: Lang.trOrEnglish("내 사진으로 만나는\n여섯 가지 나", "Six possibilities\nfrom my photo")
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizes.headlineMedium
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    BasicCharacterGuide {
        Layout.fillWidth: true
        screenId: "first-image-preview"
        message: [QT_TR_NOOP("샘플 이미지 · 개인화 결과가 아니에요"), QT_TR_NOOP("제작 전 이용 조건과 비용을 확인해 주세요.")]
    }

    Flow {
        id: tiles

        readonly property real tileWidth: (width - spacing * (preview.columns - 1)) / preview.columns

        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: preview.samples

            Rectangle {
                id: tile

                required property var modelData
                required property int index

                objectName: "first-image-tile-" + index
                width: tiles.tileWidth
                height: column.implicitHeight
                color: "#111415"
                radius: 10

                ColumnLayout {
                    id: column
                    width: parent.width
                    spacing: 0

                    ApprovedPhoto {
                        Layout.fillWidth: true
                        Layout.preferredHeight: width * tile.modelData.height / 305
                        crop: tile.modelData
                    }

                    AppText {
                        Layout.fillWidth: true
                        Layout.margins: 8
                        text: tile.modelData.label
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.sizes.titleMedium
                    }
                }
            }
        }
    }
}
