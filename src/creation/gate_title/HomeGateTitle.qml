import QtQuick
import Starvale.Creation
import Starvale.Ui

// A gate's headline, word by word in the gate faces: every line one strut high, words that do not fit on the
// next line. The whole title is announced once.
Flow {
    id: title

    // A source text, or one that translation leaves as it is.
    required property string text
    readonly property string shown: Lang.tr(text)

    objectName: "home-gate-title"
    spacing: 5
    Accessible.role: Accessible.StaticText
    Accessible.name: shown

    Repeater {
        model: HomeGate.words(title.shown)

        // The word is set larger than it shows when its size has a fraction, and drawn that much smaller.
        Item {
            id: slot

            required property string modelData
            readonly property real drawScale: HomeGate.drawScale(title.shown)
            readonly property alias font: word.font

            objectName: "home-gate-word"
            implicitWidth: word.implicitWidth * drawScale
            implicitHeight: HomeGate.lineHeight

            AppText {
                id: word

                text: slot.modelData
                color: "#F3EFE7"
                wrapMode: Text.NoWrap
                font.family: HomeGate.family(title.shown)
                font.pixelSize: HomeGate.pixelSize(title.shown)
                font.weight: Font.Normal
                font.letterSpacing: HomeGate.letterSpacing(title.shown)
                lineHeightMode: Text.FixedHeight
                lineHeight: HomeGate.lineHeight / slot.drawScale
                verticalAlignment: Text.AlignVCenter
                scale: slot.drawScale
                transformOrigin: Item.TopLeft
                Accessible.ignored: true
            }
        }
    }
}
