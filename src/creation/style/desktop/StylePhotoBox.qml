import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The member's own photo.
CreationBox {
    id: box

    required property StyleEntryModel model

    implicitHeight: tile.height + 48

    PcTap {
        id: tile
        objectName: "selection-upload-photo"
        x: 24
        y: 24
        width: 108
        height: 144
        text: title.text
        color: PcColors.well
        borderColor: Glam.border
        borderWidth: 1.5
        enabled: !box.model.busy
        hoverEffect: enabled
        onClicked: box.model.choosePortrait()

        Icon { anchors.centerIn: parent; visible: !box.model.hasPortrait; name: "add"; size: 52; color: Glam.gold }

        ContentImage {
            objectName: "selection-portrait"
            anchors.fill: parent
            visible: box.model.hasPortrait
            reference: box.model.portraitPath
            fit: PictureFit.Contain
            radius: tile.radius
        }
    }

    ColumnLayout {
        anchors { left: tile.right; right: parent.right; margins: 24 }
        y: tile.y
        height: tile.height
        spacing: 4

        PcLine {
            id: title
            text: Lang.koEn("내 사진 올리기", "Add my photo")
            font.pixelSize: 24
            font.weight: Font.Black
        }

        AppText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: box.model.hasPortrait
                  ? Lang.koEn("내 사진이 준비됐어요.", "Your photo is ready.")
                  : Lang.koEn("얼굴이 잘 보이는 사진 1장 · 6MB 이하 JPG · PNG · WebP",
                              "One photo with a clear face · JPG, PNG or WebP up to 6 MB")
            color: Glam.muted
            font.pixelSize: 16
        }

        RowLayout {
            enabled: !box.model.busy
            spacing: 8

            PhotoButton {
                objectName: "selection-choose-photo"
                primary: !box.model.hasPortrait
                text: box.model.hasPortrait ? Lang.koEn("사진 바꾸기", "Change") : Lang.koEn("사진 고르기", "Choose photo")
                onClicked: box.model.choosePortrait()
            }
            PhotoButton {
                objectName: "selection-remove-photo"
                visible: box.model.hasPortrait
                text: Lang.koEn("선택 해제", "Remove")
                onClicked: box.model.removePortrait()
            }
            PhotoButton {
                objectName: "selection-makeover"
                visible: box.model.hasPortrait
                primary: true
                text: Lang.koEn("✦ 변신", "✦ Glow up")
                onClicked: box.model.glowUp()
            }
        }
    }

    component PhotoButton: CreationPill {
        implicitHeight: 44
        fontSize: 14
        Layout.fillWidth: true
    }
}
