import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: step

    required property var slot
    property int number

    objectName: slot.id
    text: slot.title
    tappable: slot.tappable
    height: picture.height + 40 + (slot.caption === "" ? 0 : 56)
    color: Glam.panel
    borderColor: Glam.rule

    PcSlotImage {
        id: picture
        width: step.width
        height: Math.round(width * 9 / 16)
        slot: step.slot
        radius: step.radius
        bottomRadius: 0
        decodeWidth: 360
    }

    GlamGoldText {
        id: digit
        x: 9
        y: picture.height + Math.round((40 - height) / 2)
        text: step.number
        size: 26
        italic: true
    }

    PcLine {
        anchors.left: digit.right
        anchors.leftMargin: 2
        anchors.verticalCenter: digit.verticalCenter
        width: step.width - x - 6
        text: step.slot.title
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        font.pixelSize: 15
        font.weight: Font.ExtraBold
    }

    AppText {
        x: 10
        y: picture.height + 38
        width: step.width - 18
        text: step.slot.caption
        color: Glam.muted
        maximumLineCount: 3
        elide: Text.ElideRight
        lineHeightMode: Text.FixedHeight
        lineHeight: 16
        font.pixelSize: 12
    }
}
