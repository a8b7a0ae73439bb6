import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The column's own buttons stand above the column, clear of the Home and Back that float in the corner.
Item {
    id: bar

    required property StyleEntryModel model

    width: parent.width
    height: 64

    AppText {
        anchors.centerIn: parent
        width: row.width - 4 * 60
        text: "STARVALE"
        color: Brand.gold
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.serifFamily
        font.pixelSize: 24
        font.letterSpacing: 7
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(640, bar.width)
        spacing: 0

        CorvelIconButton {
            objectName: "selection-back"
            visible: bar.model.column.showsBack
            enabled: !bar.model.busy
            iconName: "arrow_back"
            tooltip: Lang.tr("뒤로")
            onClicked: bar.model.back()
        }

        Item { Layout.fillWidth: true; visible: bar.model.column.showsBack }

        CorvelIconButton {
            objectName: "startup-selection-home"
            enabled: !bar.model.busy
            iconName: "home_outlined"
            iconSize: 32
            tooltip: Lang.tr("홈")
            onClicked: bar.model.column.goHome()
        }

        Item { Layout.fillWidth: true; visible: !bar.model.column.showsBack }

        LanguageAction {
            iconName: ""

            LineGlyph { anchors.centerIn: parent; z: 1; size: 28; color: "#D9D9DE" }
        }
    }
}
