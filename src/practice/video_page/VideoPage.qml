import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

CorvelScaffold {
    id: root

    required property VideoPageModel model

    objectName: "video-page"
    title: model.title

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 10

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScreenHost { anchors.fill: parent; visible: root.model.ready; screen: root.model.frame }
            Spinner { anchors.centerIn: parent; visible: !root.model.ready && root.model.errorText === "" }

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width, 640)
                visible: root.model.errorText !== ""
                spacing: 12

                AppText {
                    Layout.fillWidth: true
                    text: root.model.errorText
                    font.pixelSize: Theme.sizes.bodyLarge
                    horizontalAlignment: Text.AlignHCenter
                }

                CorvelButton {
                    objectName: "video-page-reopen"
                    Layout.alignment: Qt.AlignHCenter
                    role: CorvelActionRole.Guide
                    text: Lang.tr("다시 열기")
                    onClicked: root.model.reopen()
                }
            }
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 6
            visible: root.model.exportable
            text: root.model.note
            color: Theme.colors.mutedText
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: root.model.exportable
            enabled: !root.model.exporting
            spacing: 0

            CorvelButton {
                objectName: "video-page-export"
                iconName: "download"
                text: Lang.tr("파일로 내보내기")
                onClicked: root.model.exportToFile()
            }

            CorvelButton {
                objectName: "video-page-share"
                variant: ButtonVariant.Outlined
                iconName: "share"
                text: Lang.tr("다른 앱으로 공유")
                onClicked: root.model.share()
            }
        }

        ProgressLine {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 420
            visible: root.model.exporting
        }
    }
}
