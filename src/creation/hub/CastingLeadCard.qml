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
    padding: 14
    strong: true

    // The rim shows at once; what it holds comes one frame later.
    AfterFirstFrame {
        width: parent.width
        height: lead.height - 2 * (lead.padding + lead.contentInset)

        RowLayout {
            spacing: 20

            PcTap {
                objectName: "casting-featured-portrait-" + lead.card.id
                Layout.fillHeight: true
                Layout.preferredWidth: height * 3 / 4
                text: lead.card.name
                radius: 12
                color: PcColors.well
                onClicked: lead.open()

                ContentImage {
                    anchors.fill: parent
                    reference: lead.card.image
                    fit: PictureFit.Contain
                    cacheWidth: 600
                    radius: 12
                    label: lead.card.name
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 6

                PcLine {
                    Layout.fillWidth: true
                    text: lead.card.part
                    color: Glam.pink
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
                PcGoldTitle {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    size: 30
                    text: lead.card.name
                }
                AppText {
                    Layout.fillWidth: true
                    text: "“" + lead.card.motto + "”"
                    color: Glam.lilac
                    font.pixelSize: 16
                    font.italic: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                PcLine {
                    Layout.topMargin: 6
                    Layout.fillWidth: true
                    text: Lang.koEn("약력", "Profile")
                    color: Glam.gold
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    font.letterSpacing: 1.5
                }
                AppText {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: lead.card.story
                    color: Glam.muted
                    font.pixelSize: 14
                    lineHeight: 1.2
                    wrapMode: Text.Wrap
                    maximumLineCount: 5
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignTop
                }
                CastingPill {
                    objectName: "casting-featured-start-" + lead.card.id
                    Layout.fillWidth: true
                    primary: true
                    text: Lang.koEn("이 코치와 코칭 시작 →", "Start coaching with this coach →")
                    onClicked: lead.open()
                }
            }
        }
    }
}
