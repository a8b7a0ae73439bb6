import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcWrap {
    id: view

    required property PcMakeupModel model

    objectName: "pc-makeup-view"

    PcViewHead {
        title: Pc.tr("MAKEUP STUDIO · 풀메이크업 비포·애프터", "MAKEUP STUDIO · BEFORE & AFTER")

        PcButton {
            objectName: "makeup-start"
            text: Pc.tr("내 사진으로 풀메 시작", "Start Makeup With My Photo")
            iconName: "add_photo_alternate"
            fill: Glam.gold
            onClicked: view.model.startMakeup()
        }
    }

    PcGrid {
        id: grid
        columns: 3

        Repeater {
            model: 6

            PcSlot16x9 {
                required property int index
                readonly property int number: index + 1

                width: grid.cellWidth
                height: grid.cellHeight
                mediaKey: "pc.makeup.step" + number
                title: Pc.tr("메이크업 룩 #0" + number, "Makeup Look #0" + number)
                subtitle: Pc.tr("내 얼굴로 바로 적용하기", "Apply to my face")
                image: `assets/pc_16x9/08_makeup/makeup_0${number}.jpg`
                video: `02_makeup_grwm/makeup_0${number}.mp4`
                badge: "GRWM STEP 0" + number
                play: true
                onClicked: view.model.startMakeup()
            }
        }
    }
}
