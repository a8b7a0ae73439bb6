import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// One speech bubble: Vevu's (gold, left), the member's (pink, right) or the coach's (purple, left).
Item {
    id: bubble

    property string kind: "vevu"
    property string speaker
    property string portrait
    property string text
    readonly property bool user: kind === "user"

    Layout.fillWidth: true
    implicitHeight: box.height

    Rectangle {
        id: box

        x: bubble.user ? bubble.width - width : 0
        width: Math.min(300, Math.max(lines.implicitWidth, 120) + 28)
        height: lines.implicitHeight + 22
        radius: 16
        color: bubble.user ? "#40FF4FB8" : bubble.kind === "coach" ? "#40B48CFF" : "#33F2C25A"
        border.color: bubble.user ? "#80FF7CC8" : bubble.kind === "coach" ? "#80B48CFF" : "#80F2C25A"

        ColumnLayout {
            id: lines

            x: 14
            y: 11
            width: Math.min(272, implicitWidth)
            spacing: 6

            RowLayout {
                visible: bubble.speaker !== ""
                spacing: 6

                ContentImage {
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    reference: bubble.portrait
                    circular: true
                }
                AppText {
                    Layout.maximumWidth: 240
                    text: bubble.speaker
                    color: bubble.kind === "coach" ? Glam.lilac : Glam.lightGold
                    font.pixelSize: Theme.sizes.labelMedium
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
            }
            AppText {
                Layout.maximumWidth: 272
                text: bubble.text
                wrapMode: Text.Wrap
            }
        }
    }
}
