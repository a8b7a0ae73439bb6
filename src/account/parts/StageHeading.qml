import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// A centred kicker, a gold headline and a line under it; each may be empty.
ColumnLayout {
    property alias kicker: kicker.text
    property alias headline: headline.text
    property alias line: line.text

    spacing: 6
    Layout.fillWidth: true

    AppText {
        id: kicker
        Layout.fillWidth: true
        visible: text !== ""
        color: Glam.gold
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: 11; letterSpacing: 3; weight: Font.DemiBold }
    }

    GradientText {
        id: headline
        Layout.fillWidth: true
        colors: ["#FFFBE8", Glam.lightGold, Glam.gold]
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 0.92
        font { family: Theme.serifFamily; pixelSize: 28; weight: Font.Bold }
        Accessible.role: Accessible.Heading
    }

    AppText {
        id: line
        Layout.fillWidth: true
        visible: text !== ""
        color: Glam.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
