import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcLine {
    Layout.fillWidth: true
    color: Glam.lightGold
    font.pixelSize: 14
    font.weight: Font.ExtraBold
}
