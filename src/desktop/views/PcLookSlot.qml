import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The tile of one of the lookbook's sixteen looks, counted from 1.
PcSlot16x9 {
    required property int number
    readonly property string nn: String(number).padStart(2, "0")

    mediaKey: "pc.lookbook.look." + number
    title: "LOOK " + nn
    image: `assets/pc_16x9/09_lookbook_images/${nn}.jpg`
    badge: "LOOK"
}
