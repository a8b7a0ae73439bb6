import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The member's own photo.
CreationBox {
    id: box

    required property StyleEntryModel model

    implicitHeight: tile.height + Math.round(48 * Theme.zoom)

    PcTap {
        id: tile
        objectName: "selection-upload-photo"
        x: Math.round(24 * Theme.zoom)
        y: Math.round(24 * Theme.zoom)
        width: Math.round(108 * Theme.zoom)
        height: Math.round(144 * Theme.zoom)
        text: title.text
        color: PcColors.well
        borderColor: Glam.border
        borderWidth: 1.5
        enabled: !box.model.busy
        hoverEffect: enabled
        onClicked: box.model.choosePortrait()

        Icon { anchors.centerIn: parent; visible: !box.model.hasPortrait; name: "add"; size: Math.round(52 * Theme.zoom); color: Glam.gold }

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
        anchors { left: tile.right; right: parent.right; margins: Math.round(24 * Theme.zoom) }
        y: tile.y
        height: tile.height
        spacing: Math.round(4 * Theme.zoom)

        PcLine {
            id: title
            text: Lang.koEn("내 사진 올리기", "Add my photo")
            font.pixelSize: Theme.sizes.text(24)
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
            font.pixelSize: Theme.sizes.text(16)
        }

        RowLayout {
            enabled: !box.model.busy
            spacing: Math.round(8 * Theme.zoom)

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
        implicitHeight: Math.round(44 * Theme.zoom)
        fontSize: 14
        Layout.fillWidth: true
    }
}
