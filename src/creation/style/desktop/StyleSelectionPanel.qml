import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// Vevu's word, the portrait, the picks and the two actions.
ColumnLayout {
    id: panel

    required property StyleEntryModel model
    readonly property string working: Lang.koEn("처리 중…", "Working…")

    spacing: 0

    StyleGuideBox { text: panel.model.grid.guideText; alert: panel.model.message !== "" }

    CreationPill {
        objectName: "selection-login"
        Layout.fillWidth: true
        Layout.topMargin: Math.round(10 * Theme.zoom)
        visible: panel.model.offersSignIn
        enabled: panel.model.canSignIn
        implicitHeight: Math.round(48 * Theme.zoom)
        fontSize: 15
        primary: true
        text: Lang.koEn("로그인하고 이어서 만들기", "Sign in and continue")
        onClicked: panel.model.loginAndContinue()
    }

    StylePhotoBox { model: panel.model; Layout.topMargin: Math.round(14 * Theme.zoom) }
    StylePickSlots { model: panel.model; Layout.topMargin: Math.round(18 * Theme.zoom); Layout.fillWidth: true }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        // Painted by the processor, which would hold up the page's first frame.
        AfterFirstFrame {
            anchors.fill: parent
            anchors.margins: Math.round(16 * Theme.zoom)

            GlamDust { seed: 17 }
        }

        Spinner {
            anchors.centerIn: parent
            visible: panel.model.busy && panel.model.onTop
            size: Math.round(56 * Theme.zoom)
            color: Glam.lightGold
        }
    }

    Row {
        spacing: Math.round(12 * Theme.zoom)

        CreationPill {
            objectName: "selection-save-only"
            width: (panel.width - Math.round(12 * Theme.zoom)) * 2 / 5
            enabled: panel.model.canSave
            text: panel.model.busy ? panel.working : Lang.koEn("이미지 선택", "Select images")
            onClicked: panel.model.saveSelectionOnly()
        }
        CreationPill {
            objectName: "selection-create-image"
            width: (panel.width - Math.round(12 * Theme.zoom)) * 3 / 5
            enabled: panel.model.canSave
            primary: true
            text: panel.model.busy ? panel.working : Lang.koEn("✦ 이미지 만들기", "✦ Create image")
            onClicked: panel.model.create()
        }
    }
}
