import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The picture card of a training field: its picture, whole and at the top of a 3:4 frame, beside its title.
Rectangle {
    id: card

    property string fieldId
    property string title
    property string image
    // 42 percent of the width, between 100 and 260.
    readonly property real imageWidth: Math.max(100, Math.min(260, width * 0.42))

    objectName: "field-card-" + fieldId
    implicitHeight: row.implicitHeight + 24
    radius: 18
    color: "#E6140A20"

    RowLayout {
        id: row

        anchors { fill: parent; margins: 12 }
        spacing: 16

        ContentImage {
            objectName: "field-image-" + card.fieldId
            Layout.preferredWidth: card.imageWidth
            Layout.preferredHeight: card.imageWidth * 4 / 3
            Layout.alignment: Qt.AlignTop
            reference: card.image
            fit: PictureFit.Contain
            alignY: 0
            radius: 12
        }

        AppText {
            Layout.fillWidth: true
            text: Lang.tr(card.title)
            font.pixelSize: Theme.sizes.titleLarge
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }
    }
}
