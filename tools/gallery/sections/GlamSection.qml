import QtQuick
import QtQuick.Layouts
import Starvale.Ui

GlamPage {
    implicitHeight: 780
    title: Sample.title
    mainOnLeft: true
    actions: GlamBadge { text: "REC"; hot: true }

    GlamHoloPanel {
        RowLayout {
            width: parent.width
            spacing: 16

            GlamHeadline { badge: "DEBUT STUDIO"; title: Sample.title; subtitle: Sample.sentence }
            GlamOrb { iconName: "auto_awesome"; size: 64 }
        }
    }

    GlamSectionTitle { title: "GlamRimCard, GlamImageFill"; actionLabel: Sample.action }

    RowLayout {
        spacing: 14

        Repeater {
            model: [GlamFade.Bottom, GlamFade.Left, GlamFade.None]

            GlamRimCard {
                id: card

                required property int index
                required property int modelData

                implicitHeight: 260
                strong: index === 0
                glow: index === 1
                pressable: true
                text: Sample.word

                GlamImageFill { asset: GlamArt.archive(card.index + 1); fade: card.modelData }
                GlamBadge { x: 12; y: parent.height - height - 12; text: "LOOK " + (card.index + 1); hot: card.index > 0 }
            }
        }
    }

    GlamSectionTitle { title: "GlamCamSetting" }
    GlamCamSetting { labels: ["WIDE", "", "CLOSE", Sample.word, "SIDE"]; initial: [4] }
    GlamRetentionNotice {}

    side: [
        GlamJellyButton { label: Sample.action },
        GlamJellyButton { label: Sample.action; implicitHeight: 48; enabled: false },
        GlamRimCard {
            padding: 14

            RowLayout {
                width: parent.width
                spacing: 12

                GlamOrb { iconName: "videocam"; gold: true }
                AppText { Layout.fillWidth: true; text: Sample.sentence }
            }
        },
        GlamMemberOnly { Layout.fillWidth: true; Item {} },
        CoachStaffRow {
            profile: ({"id": "coach_d01", "image": "assets/images/coach-d01-r64.jpg", "name": "SORA",
                       "part": Sample.word, "intro": Sample.sentence})
        },
        CoachStaffRow { profile: ({"id": "unknown", "image": "", "name": Sample.word, "motto": Sample.problem}) }
    ]
}
