import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The folding how-to panel at the head of a page. It opens by itself once for each account.
PageGuideState {
    id: guide

    readonly property color accent: Theme.colors.surface.hslLightness < 0.5 ? "#D5ED95" : "#3D5A12"

    implicitWidth: 360
    implicitHeight: panel.height + 12
    Layout.fillWidth: true

    Rectangle {
        id: panel
        y: 6
        width: guide.width
        height: header.height + (guide.open ? copy.implicitHeight + 12 : 0)
        radius: 14
        color: Theme.colors.card
        border.color: Theme.colors.divider

        Pressable {
            id: header
            objectName: "guide-toggle-" + guide.pageKey
            width: parent.width
            text: guide.name + " · " + (guide.open ? Lang.koEn("안내 접기", "Hide guide")
                                                    : Lang.koEn("안내 보기", "Show guide"))
            horizontalPadding: 10
            verticalPadding: 4
            hoverEffect: false
            onClicked: guide.toggle()
            ScreenReader.checkable: true
            ScreenReader.checked: guide.open

            RowLayout {
                anchors.fill: parent
                spacing: 8

                GuidePortrait { character: guide.speaking; size: 42; radius: 10 }

                AppText {
                    Layout.fillWidth: true
                    text: header.text
                    color: guide.accent
                    font.pixelSize: Theme.sizes.labelLarge
                    font.weight: Font.Medium
                    Accessible.ignored: true
                }

                Icon { name: guide.open ? "expand_less" : "expand_more"; size: 22; color: guide.accent }
            }
        }

        AppText {
            id: copy
            objectName: "guide-copy-" + guide.pageKey
            x: 14
            y: header.height
            width: parent.width - 28
            topPadding: 4
            visible: guide.open
            text: guide.text

            NumberAnimation on opacity { running: guide.open && !Motion.reduced; from: 0; to: 1; duration: 200 }
        }
    }
}
