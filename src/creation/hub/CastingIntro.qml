import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The hub's left column: its headline, the partner draw and the sealed result.
ColumnLayout {
    id: intro

    required property int count

    signal reveal

    spacing: 0

    PcLine {
        Layout.fillWidth: true
        text: Lang.koEn("코칭 · 캐스팅 미팅", "Coaching · casting meeting")
        color: Glam.pink
        font.pixelSize: Theme.sizes.text(17)
        font.weight: Font.Bold
        font.letterSpacing: 1.2 * Theme.zoom
    }
    PcGoldTitle {
        Layout.fillWidth: true
        Layout.topMargin: Math.round(18 * Theme.zoom)
        size: 40
        text: Lang.koEn("코치 " + intro.count + "명이", intro.count + " coaches")
    }
    PcGoldTitle {
        Layout.fillWidth: true
        Layout.topMargin: Math.round(6 * Theme.zoom)
        size: 40
        text: Lang.koEn("내 사진을 보고 조언해요", "advise on your photo")
    }
    AppText {
        Layout.fillWidth: true
        Layout.topMargin: Math.round(18 * Theme.zoom)
        text: Lang.koEn("대표 코치 4명부터 만나 보세요. 코치를 고르면 코치의 질문에 답하고 조언을 받아요.",
                        "Meet the four lead coaches first. Pick a coach, answer their questions and get advice.")
        color: Glam.muted
        font.pixelSize: Theme.sizes.text(17)
        lineHeight: 1.3
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
    }

    Item { Layout.fillHeight: true }

    GlamHoloPanel {
        Layout.fillWidth: true
        seed: 18

        ColumnLayout {
            width: parent.width
            spacing: Math.round(8 * Theme.zoom)

            PcLine {
                Layout.fillWidth: true
                text: Lang.koEn("내 파트너 코치는 누구?", "Who will be my partner coach?")
                color: Glam.lightGold
                font.pixelSize: Theme.sizes.text(21)
                font.weight: Font.Black
            }
            PcLine {
                Layout.fillWidth: true
                text: Lang.koEn("누르면 코치 " + intro.count + "명 중 한 명이 공개돼요.",
                                "Tap to reveal one of the " + intro.count + " coaches.")
                color: Glam.muted
                font.pixelSize: Theme.sizes.text(15)
            }
            CastingPill {
                objectName: "casting-coach-secret"
                Layout.topMargin: Math.round(6 * Theme.zoom)
                Layout.fillWidth: true
                text: Lang.koEn("✦ 파트너 코치 뽑기", "✦ Reveal my partner coach")
                onClicked: intro.reveal()
            }
        }
    }

    GlamRimCard {
        Layout.fillWidth: true
        Layout.topMargin: Math.round(14 * Theme.zoom)
        padding: Math.round(18 * Theme.zoom)

        ColumnLayout {
            width: parent.width
            spacing: Math.round(6 * Theme.zoom)

            RowLayout {
                Layout.fillWidth: true
                spacing: Math.round(10 * Theme.zoom)

                Icon { name: "lock"; size: Math.round(20 * Theme.zoom); color: Glam.gold }
                PcLine {
                    Layout.fillWidth: true
                    text: Lang.koEn("캐스팅 결과 봉인 중", "Casting result sealed")
                    color: Glam.lightGold
                    font.pixelSize: Theme.sizes.text(18)
                    font.weight: Font.Bold
                }
            }
            // Two lines where a narrow window leaves the column too little room for one.
            AppText {
                Layout.fillWidth: true
                text: Lang.koEn("코치의 질문에 답하면 내 데뷔 콘셉트가 공개돼요",
                                "Answer your coach to unlock your debut concept")
                color: Glam.muted
                font.pixelSize: Theme.sizes.text(15)
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
