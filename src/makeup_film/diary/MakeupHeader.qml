import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The hero of the makeup diary; a tap brings the before/after viewer into view.
ColumnLayout {
    id: header

    required property int count

    signal tapped()

    objectName: "makeup-hero-header"
    spacing: 10
    Layout.fillWidth: true

    Pressable {
        objectName: "makeup-hero"
        text: "DEBUT MAKEUP"
        Layout.fillWidth: true
        Layout.preferredHeight: 220
        radius: 18
        onClicked: header.tapped()

        GlamImageFill { anchors.fill: parent; asset: "assets/images/idol-archive-37.png" }

        GlamBadge { x: 14; y: 14; text: "● GRWM · BEFORE → AFTER"; hot: true }

        // Shades the picture under the caption, which larger text lifts over its brighter part.
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: Math.min(parent.height, caption.height + 48)
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Glam.plum, 0) }
                GradientStop { position: 0.45; color: Qt.alpha(Glam.plum, 0.55) }
                GradientStop { position: 1; color: Qt.alpha(Glam.plum, 0.75) }
            }
        }

        ColumnLayout {
            id: caption
            anchors.left: parent.left; anchors.right: play.left; anchors.bottom: parent.bottom
            anchors.margins: 16
            spacing: 2
            GlamGoldText { text: "DEBUT MAKEUP"; size: 30 }
            AppText {
                Layout.fillWidth: true
                maximumLineCount: 2
                elide: Text.ElideRight
                text: Lang.koEn("쌩얼부터 풀메까지, " + header.count + "단계 영상으로 적나라하게",
                                "Bare face to showtime in " + header.count + " step videos")
            }
        }
        PlayBadge { id: play; size: 46; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 16 }
    }

    GlamJellyButton {
        objectName: "makeup-glam-cta"
        Layout.fillWidth: true
        label: Lang.koEn("✦ 쌩얼→풀메 " + header.count + "단계 보기", "✦ Watch the " + header.count + "-step before & after")
        onClicked: header.tapped()
    }

    AppText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Glam.muted
        text: Lang.koEn("아래에서 단계를 고르면 비포·애프터를 바로 비교해요", "Pick a step below to compare before & after")
    }
}
