import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

Rectangle {
    id: dialog

    required property PcMediaEditorModel model

    implicitWidth: 920
    implicitHeight: 640
    radius: Theme.shapes.dialogRadius
    color: Theme.colors.dialog
    border.color: Theme.colors.dialogBorder
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 6

        AppText {
            id: title
            text: Lang.tr("이미지 바꾸기")
            color: Theme.colors.dialogTitle
            font.pixelSize: Theme.sizes.dialogTitle
            font.weight: Font.Bold
        }

        PcLine {
            Layout.fillWidth: true
            text: dialog.model.sourceNote
            color: Theme.colors.mutedText
            elide: Text.ElideMiddle
            font.pixelSize: Theme.sizes.bodySmall
        }

        RowLayout {
            spacing: 0

            CorvelSwitch {
                objectName: "pc-edit-hidden"
                text: Lang.tr("이 항목 숨기기")
                indicatorAtEnd: false
                checked: dialog.model.hidden
                onToggleRequested: value => dialog.model.hidden = value
            }

            CorvelButton {
                objectName: "pc-edit-restore"
                variant: ButtonVariant.Text
                text: Lang.tr("기본값으로 되돌리기")
                onClicked: dialog.model.restoreDefault()
            }

            CorvelButton {
                objectName: "pc-edit-apply"
                text: Lang.tr("적용")
                onClicked: dialog.model.apply()
            }
        }

        PcMediaGrid {
            id: grid
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: -spacing
            maximumTileWidth: 160
            ratio: 0.86
            spacing: 10
            model: dialog.model.images

            delegate: PcTap {
                id: tile

                required property int index
                required property string path
                required property string title

                objectName: "pc-edit-image-" + index
                text: title
                checked: dialog.model.path === path
                width: grid.tileWidth
                height: grid.tileHeight
                radius: 8
                color: "black"
                borderColor: checked ? PcColors.edit : "#33FFFFFF"
                borderWidth: checked ? 3 : 1
                hoverEffect: false
                onClicked: dialog.model.path = path

                PcImage {
                    width: tile.width
                    height: width
                    reference: tile.path
                    cacheWidth: 320
                }

                PcLine {
                    x: 8
                    y: tile.height - height - 6
                    width: tile.width - 16
                    text: tile.title
                    font.pixelSize: 11
                }
            }

            AppText {
                parent: grid
                anchors.centerIn: parent
                visible: grid.count === 0
                text: Lang.tr("고를 수 있는 자료가 없습니다.")
                color: Theme.colors.mutedText
            }
        }
    }
}
