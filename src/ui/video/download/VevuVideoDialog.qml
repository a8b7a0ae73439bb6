import QtQuick
import QtQuick.Layouts
import Starvale.Ui

Rectangle {
    id: root

    required property ClipDownloadModel model

    objectName: "glam-video-download"
    implicitWidth: 500
    implicitHeight: column.implicitHeight + 42
    radius: 22
    color: "#24102F"
    border.color: "#E8C477"
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16

        RowLayout {
            spacing: 12

            ContentImage {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                reference: "assets/images/vevu_gold_3d.png"
            }

            AppText {
                id: heading
                Layout.fillWidth: true
                text: Lang.koEn("루미의 안내", "Vevu's tip")
                color: "#F3D898"
                font.pixelSize: Theme.sizes.titleLarge
                font.weight: Font.Bold
            }
        }

        AppText {
            Layout.fillWidth: true
            text: root.model.text
            color: "white"
            lineHeight: 1.15
        }

        ProgressLine {
            visible: root.model.busy
            value: root.model.progress
            barColor: "#E8C477"
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: -8
            spacing: 0

            CorvelButton {
                objectName: "glam-video-later"
                variant: ButtonVariant.Text
                textColor: "#E2D3EE"
                text: root.model.busy ? Lang.koEn("취소", "Cancel") : Lang.koEn("나중에", "Later")
                onClicked: root.model.decline()
            }

            CorvelButton {
                objectName: "glam-video-get"
                visible: !root.model.busy
                color: "#D9337F"
                textColor: "white"
                borderColor: "transparent"
                text: root.model.getLabel
                onClicked: root.model.get()
            }
        }
    }
}
