import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Desktop
import Starvale.Ui

Column {
    property alias text: title.text

    spacing: Math.round(10 * Theme.zoom)
    bottomPadding: Math.round(8 * Theme.zoom)

    AppText { text: Lang.koEn("고객센터", "HELP"); color: Glam.pink; font { pixelSize: Theme.sizes.text(14); weight: Font.ExtraBold; letterSpacing: 2 * Theme.zoom } }
    PcGoldTitle { id: title; size: 40 }
}
