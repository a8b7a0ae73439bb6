import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

MakeupPage {
    id: page

    required property MakeupPrivacyModel model

    title: Lang.tr("개인정보 설정")

    CorvelPageGuide {
        pageKey: "makeup-privacy"
        speaker: CorvelGuideSpeaker.Partner
        koreanText: "메이크업 자료가 서비스 개선에 쓰이는지 여기서 확인하세요. 중지하고 싶으면 해당 기록의 ‘사용 중지’를 눌러 확인 안내를 읽어 주세요."
        englishText: "Check which makeup materials are used for service improvement here. To stop their use, review the notice for that record."
    }

    AppText { Layout.fillWidth: true; text: Lang.tr("서비스 개선에 내 자료 사용"); font { pixelSize: 20; bold: true } }

    // Word by word, since Korean would otherwise break inside a word.
    Flow {
        id: note

        readonly property string text: Lang.tr("서비스 개선용 자료 사용과 영상 공개 공유는 서로 다른 동의예요.")

        Layout.fillWidth: true
        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: text

        Repeater {
            model: note.text.split(" ")
            AppText { required property string modelData; text: modelData; color: Glam.muted; Accessible.ignored: true }
        }
    }

    MakeupStatus {
        model: page.model
        loading: page.model.busy
        emptyText: page.model.count > 0 ? "" : Lang.tr("사용 중인 메이크업 자료가 없어요.")
    }

    Repeater {
        model: page.model.count

        Panel {
            id: card

            required property int index
            readonly property bool stopped: page.model.stopped[index] ?? false

            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent
                spacing: 14

                Icon { name: card.stopped ? "block" : "auto_awesome"; color: card.stopped ? Glam.muted : Glam.gold }

                ColumnLayout {
                    spacing: 1

                    AppText { Layout.fillWidth: true; text: Lang.tr("메이크업 자료") + " " + (card.index + 1); font { pixelSize: 16; bold: true } }
                    AppText { Layout.fillWidth: true; text: card.stopped ? Lang.tr("사용 중지됨") : Lang.tr("서비스 개선에 사용 중"); color: Glam.muted }
                }

                NoticeButton {
                    objectName: "stop-learning-" + card.index
                    visible: !card.stopped
                    enabled: !page.model.busy
                    reserveSpace: false
                    text: Lang.tr("사용 중지")
                    onClicked: page.model.stopUse(card.index)
                }
            }
        }
    }
}
