import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// Shown when the service has refused a debut shot for a limit: its reason, and the offer to go on with points.
Panel {
    id: guide

    // Negative when the service named no price.
    property int pointsPerShot: -1
    property string reason
    property bool monthlyAllowanceUsed: false
    readonly property int price: pointsPerShot >= 0 ? pointsPerShot : monthlyAllowanceUsed ? 100 : 10

    signal usePoints

    component Speaker: RowLayout {
        property alias portrait: picture.reference
        property alias text: line.text

        spacing: 10

        ContentImage { id: picture; Layout.preferredWidth: 36; Layout.preferredHeight: 36; radius: 10 }
        AppText { id: line; Layout.fillWidth: true; color: Glam.lightGold; font.weight: Font.Bold }
    }

    objectName: "debut-limit-guide"
    radius: 18
    color: Glam.panel
    border.color: Glam.gold
    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: 10

        Speaker { portrait: "assets/images/vuv_gold_3d.png"; text: Lang.koEn("리오 · 촬영이 잠깐 멈췄어요", "Vuv · The shoot paused") }
        AppText { objectName: "debut-limit-reason"; Layout.fillWidth: true; text: guide.reason; color: "white"; font.bold: true }
        Divider {}

        Speaker {
            portrait: "assets/images/vevu_gold_3d.png"
            text: Lang.koEn("루미 · 괜찮아요, 레벨업 방법이 있어요!", "Vevu · No worries, there is a way to level up!")
        }

        AppText {
            Layout.fillWidth: true
            text: "① " + Lang.koEn("포인트로 1장씩 이어 찍기", "Continue with points, one shot at a time")
            font.bold: true
        }

        AppText {
            Layout.fillWidth: true
            text: Lang.koEn(`1장에 ${guide.price}P. 누를 때마다 1장씩 이어서 찍어요`, `${guide.price}P per shot. Each tap takes one more shot`)
            color: Glam.muted
        }

        WideButton {
            objectName: "debut-limit-points"
            reserveSpace: true
            minimumHeight: 44
            verticalPadding: 0
            text: Lang.koEn(`${guide.price}P로 1장 더 찍기`, `One more shot for ${guide.price}P`)
            onClicked: guide.usePoints()
        }
    }
}
