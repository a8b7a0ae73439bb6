import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: step

    required property var slot
    property int number
    readonly property real u: Theme.zoom
    readonly property real titleHeight: Math.round(40 * u)
    readonly property real captionMargin: Math.max(8, Math.round(10 * u))

    // The height that shows the whole title and caption, and at least the designed lines of a caption. The
    // row gives all its cards the largest.
    readonly property real neededHeight: slot.caption === ""
        ? picture.height + titleHeight
        : caption.y + Math.max(caption.designedLines, caption.lineCount) * caption.lineHeight + captionMargin

    objectName: slot.id
    text: slot.title
    tappable: slot.tappable
    height: neededHeight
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
        x: Math.round(9 * step.u)
        y: picture.height + Math.round((step.titleHeight - height) / 2)
        text: step.number
        size: 26
        italic: true
    }

    // A title too long for one line takes a second, from the top of its band, and pushes the caption down. A
    // word too long for the card's width is drawn smaller, down to the legible size of a caption.
    AppText {
        id: title
        anchors.left: digit.right
        anchors.leftMargin: Math.round(2 * step.u)
        y: picture.height + Math.max(0, Math.round((step.titleHeight - height) / 2))
        width: step.width - x - Math.round(6 * step.u)
        text: step.slot.title
        color: "white"
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.min(font.pixelSize, Theme.sizes.text(11))
        lineHeight: 0.85
        font.pixelSize: Theme.sizes.text(15)
        font.weight: Font.ExtraBold
    }

    AppText {
        id: caption
        x: Math.round(10 * step.u)
        // Three lines as designed; a fourth where the text is kept larger than the layout around it.
        readonly property int designedLines: font.pixelSize > 12 * step.u + 0.5 ? 4 : 3

        y: Math.max(picture.height + step.titleHeight - Math.round(2 * step.u), title.y + title.height)
        width: step.width - Math.round(18 * step.u)
        text: step.slot.caption
        color: Glam.muted
        lineHeightMode: Text.FixedHeight
        // A fourth line sits a little closer, so that the card keeps a margin below it within its height.
        lineHeight: Math.round(font.pixelSize * (designedLines > 3 ? 5 / 4 : 4 / 3))
        font.pixelSize: Theme.sizes.text(12)
    }
}
