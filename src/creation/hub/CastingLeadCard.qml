import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// A lead coach, large: the portrait, who they are, and the way to start.
GlamRimCard {
    id: lead

    required property var card

    // The least height that shows every text whole, which a low card grows to.
    readonly property real neededHeight: content.item ? content.item.implicitHeight + 2 * (padding + contentInset) : 0

    signal open

    objectName: "casting-featured-" + card.id
    padding: Math.round(10 * Theme.zoom)
    strong: true

    // The rim shows at once; what it holds comes one frame later.
    AfterFirstFrame {
        id: content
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
                // Close, so that a low card needs little more height for its whole profile.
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
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // Whole, up to its five lines: where the card is low for them, the card grows.
                    Layout.minimumHeight: implicitHeight
                    text: lead.card.story
                    color: Glam.muted
                    font.pixelSize: Theme.sizes.text(14)
                    // The face's own line already leaves room between lines.
                    lineHeight: 0.95
                    maximumLineCount: 5
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignTop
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
