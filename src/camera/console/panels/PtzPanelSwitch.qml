import QtQuick
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

Rectangle {
    id: bar

    required property PtzConsoleModel model
    readonly property real tabWidth: (width - 8) / 3
    readonly property var labels: [Lang.koEn("컷", "Cut"), "PTZ", Lang.koEn("콘티", "Conti")]

    implicitHeight: 48
    radius: 14
    color: Glam.panel
    border.color: Glam.rule

    GradientBox {
        x: 4 + bar.model.panel * bar.tabWidth
        y: 4
        width: bar.tabWidth
        height: 40
        radius: 10
        colors: [Glam.lightGold, Glam.gold]

        Behavior on x {
            enabled: !Motion.reduced

            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
    }

    Repeater {
        model: 3

        PcTap {
            id: tab

            required property int index

            objectName: "ptz-panel-" + index
            x: 4 + index * bar.tabWidth
            y: 4
            width: bar.tabWidth
            height: 40
            radius: 10
            hoverEffect: false
            text: bar.labels[index]
            onClicked: bar.model.panel = index

            PcLine {
                anchors.centerIn: parent
                text: tab.text
                color: bar.model.panel === tab.index ? PcColors.ink : tab.hovered ? "white" : Glam.muted
                font.pixelSize: 15
                font.weight: Font.ExtraBold
            }
        }
    }
}
