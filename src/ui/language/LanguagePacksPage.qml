import QtQuick
import QtQuick.Layouts
import Starvale.Ui

ColumnLayout {
    id: page

    required property LanguageModel model

    objectName: "language-packs-page"
    spacing: 0

    CorvelAppBar {
        title: Lang.tr("국가·언어 팩")
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        maximumWidth: 760
        padding: 28
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: Lang.tr("기본 언어는 영어와 한국어입니다.")
            font.family: Theme.serifFamily
            font.pixelSize: Theme.sizes.headlineSmall
            horizontalAlignment: Text.AlignHCenter
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: Lang.tr("언어 팩은 앱에 포함되어 있습니다. 국가·언어를 선택하면 바로 적용됩니다.")
            color: Theme.colors.mutedText
            horizontalAlignment: Text.AlignHCenter
        }

        Repeater {
            model: page.model.languages

            delegate: ColumnLayout {
                id: pack

                required property var row

                spacing: 0

                AppText {
                    Layout.margins: 8
                    Layout.topMargin: 24
                    Layout.leftMargin: 26
                    visible: text !== ""
                    text: pack.row.heading
                    color: Theme.colors.gold
                    font.letterSpacing: 1.5
                    font.weight: Font.DemiBold
                }

                ListTile {
                    objectName: "language-pack-" + pack.row.key
                    title: pack.row.name
                    subtitle: pack.row.region
                    trailingIconName: pack.row.current ? "check" : "chevron_right"
                    selected: pack.row.current
                    color: pack.row.current ? Theme.colors.chipSelected : Theme.colors.card
                    hoverEffect: true
                    enabled: !page.model.saving
                    onClicked: page.model.applyPack(pack.row.key)
                }
            }
        }
    }
}
