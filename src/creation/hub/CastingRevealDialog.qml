import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The casting result: the partner coach, and whether to meet them now.
GlamHoloPanel {
    id: dialog

    required property CastingRevealModel model
    readonly property var card: model.card

    objectName: "casting-reveal"
    Theme.name: "glam"
    implicitWidth: Math.round(440 * Theme.zoom)
    seed: 7
    padding: Math.round(26 * Theme.zoom)

    ColumnLayout {
        width: parent.width
        spacing: Math.round(10 * Theme.zoom)

        GlamBadge {
            Layout.alignment: Qt.AlignHCenter
            text: "✦ CASTING RESULT"
        }
        AppText {
            Layout.fillWidth: true
            text: Lang.koEn("덕통사고 예정! 내 파트너 코치는…", "Your partner coach is…")
            color: Glam.lilac
            font.pixelSize: Theme.sizes.text(17)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Math.round(6 * Theme.zoom)
            implicitWidth: Math.round(112 * Theme.zoom)
            implicitHeight: Math.round(112 * Theme.zoom)

            Shadow { anchors.fill: parent; radius: 56 * Theme.zoom; color: "#99F2C25A"; blur: 22 * Theme.zoom; hollow: true }
            ContentImage {
                anchors.fill: parent
                reference: dialog.card.image ?? ""
                circular: true
                alignY: 0.15
                cacheWidth: 240
                label: dialog.card.name ?? ""
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: Glam.gold
                border.width: 3
            }
        }
        GlamGoldText {
            Layout.fillWidth: true
            Layout.topMargin: Math.round(6 * Theme.zoom)
            text: dialog.card.name ?? ""
            size: 26
            maxLines: 1
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            Layout.fillWidth: true
            text: dialog.card.part ?? ""
            color: Glam.muted
            font.pixelSize: Theme.sizes.text(15)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        GlamJellyButton {
            objectName: "casting-reveal-start"
            Layout.fillWidth: true
            Layout.topMargin: Math.round(10 * Theme.zoom)
            label: Lang.koEn("✦ 캐스팅 미팅 시작", "✦ Start the casting meeting")
            onClicked: dialog.model.answer(true)
        }
        CorvelButton {
            objectName: "casting-reveal-close"
            Layout.alignment: Qt.AlignHCenter
            variant: ButtonVariant.Text
            text: Lang.koEn("다른 장면 고르기", "Pick another scene")
            textColor: Glam.muted
            onClicked: dialog.model.answer(false)
        }
    }
}
