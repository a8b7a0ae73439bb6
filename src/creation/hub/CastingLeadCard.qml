import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// A lead coach, large: the portrait, who they are, and the way to start.
GlamRimCard {
    id: lead

    required property var card

    signal open

    objectName: "casting-featured-" + card.id
    padding: Math.round(10 * Theme.zoom)
    strong: true

    // The rim shows at once; what it holds comes one frame later.
    AfterFirstFrame {
        width: parent.width
        height: lead.height - 2 * (lead.padding + lead.contentInset)

        RowLayout {
            spacing: Math.round(20 * Theme.zoom)

            PcTap {
                objectName: "casting-featured-portrait-" + lead.card.id
                Layout.fillHeight: true
                // A portrait of its own proportion, narrower in a low card, whose profile then needs the width
                // for its lines.
                Layout.preferredWidth: Math.min(height * 3 / 4, Math.round(lead.width * 0.26))
                text: lead.card.name
                radius: 12 * Theme.zoom
                color: PcColors.well
                onClicked: lead.open()

                ContentImage {
                    anchors.fill: parent
                    reference: lead.card.image
                    fit: PictureFit.Contain
                    cacheWidth: 600
                    radius: 12 * Theme.zoom
                    label: lead.card.name
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Close enough that a small card keeps three lines of profile under a motto of two, its text
                // staying legible where the card shrinks.
                spacing: Math.round(2 * Theme.zoom)

                PcLine {
                    Layout.fillWidth: true
                    text: lead.card.part
                    color: Glam.pink
                    font.pixelSize: Theme.sizes.text(15)
                    font.weight: Font.Bold
                }
                PcGoldTitle {
                    Layout.fillWidth: true
                    Layout.topMargin: Math.round(2 * Theme.zoom)
                    size: 30
                    text: lead.card.name
                }
                AppText {
                    Layout.fillWidth: true
                    text: "“" + lead.card.motto + "”"
                    color: Glam.lilac
                    font.pixelSize: Theme.sizes.text(16)
                    font.italic: true
                    lineHeight: 0.9
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                PcLine {
                    Layout.topMargin: Math.round(2 * Theme.zoom)
                    Layout.fillWidth: true
                    text: Lang.koEn("약력", "Profile")
                    color: Glam.gold
                    font.pixelSize: Theme.sizes.text(13)
                    font.weight: Font.Bold
                    font.letterSpacing: 1.5 * Theme.zoom
                }
                AppText {
                    id: story

                    // A laid out line is a whole number of pixels high.
                    readonly property real lineSpace: Math.ceil(storyMetrics.height) * lineHeight

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // The room left over; the lines are counted from it, so the text never sizes the card.
                    Layout.preferredHeight: 0
                    text: lead.card.story
                    color: Glam.muted
                    font.pixelSize: Theme.sizes.text(14)
                    // The face's own line already leaves room between lines; more would leave a small card
                    // one line of its profile.
                    lineHeight: 0.95
                    // Cut by height alone, a text whose last line ends on a word loses the next line without
                    // an ellipsis; cut by a count of lines, and on one line unwrapped, it always shows one.
                    maximumLineCount: Math.max(1, Math.min(5, Math.floor(height / lineSpace)))
                    wrapMode: maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignTop

                    FontMetrics { id: storyMetrics; font: story.font }
                }
                CastingPill {
                    objectName: "casting-featured-start-" + lead.card.id
                    Layout.fillWidth: true
                    primary: true
                    text: Lang.koEn("이 코치와 코칭 시작 →", "Start coaching with this coach →")
                    // Each lead card has one: a reader hears whose it is.
                    ScreenReader.context: lead.card.name
                    onClicked: lead.open()
                }
            }
        }
    }
}
