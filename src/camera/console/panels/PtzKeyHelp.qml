import QtQuick
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

Item {
    id: help

    objectName: "ptz-help"
    implicitHeight: 6 * 31 - 6

    Repeater {
        model: [
            { cap: "1–5", meaning: Lang.koEn("카메라", "Camera") },
            { cap: Lang.koEn("방향키", "Arrows"), meaning: Lang.koEn("팬·틸트", "Pan · tilt") },
            { cap: "Shift", meaning: Lang.koEn("미세 조정", "Fine") },
            { cap: "+  −", meaning: Lang.koEn("줌", "Zoom") },
            { cap: "Q W E", meaning: Lang.koEn("프리셋", "Preset") },
            { cap: "Shift+QWE", meaning: Lang.koEn("프리셋 저장", "Store") },
            { cap: "H", meaning: Lang.koEn("홈", "Home") },
            { cap: "Space", meaning: Lang.koEn("재생", "Play") },
            { cap: "R", meaning: Lang.koEn("녹화", "Record") },
            { cap: "P", meaning: Lang.koEn("콘티 재생", "Conti") },
            { cap: Lang.koEn("드래그", "Drag"), meaning: Lang.koEn("팬·틸트", "Pan · tilt") },
            { cap: Lang.koEn("휠", "Wheel"), meaning: Lang.koEn("줌", "Zoom") }
        ]

        Item {
            id: entry

            required property int index
            required property var modelData

            x: Math.round(index % 2 * width)
            y: Math.floor(index / 2) * 31
            width: help.width / 2
            height: 25

            PcTag {
                width: 74
                height: parent.height
                radius: 6
                text: entry.modelData.cap
                color: PtzColors.key
                textColor: "white"
                border.color: PtzColors.keyRim
                font.letterSpacing: 0
            }

            PcLine {
                x: 81
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: entry.modelData.meaning
                color: Glam.muted
                font.pixelSize: 12
            }
        }
    }
}
