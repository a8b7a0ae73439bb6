import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Desktop
import Starvale.Ui

Column {
    property alias text: title.text

    spacing: 10
    bottomPadding: 8

    AppText { text: Lang.koEn("고객센터", "HELP"); color: Glam.pink; font { pixelSize: 14; weight: Font.ExtraBold; letterSpacing: 2 } }
    PcGoldTitle { id: title; size: 40 }
}
