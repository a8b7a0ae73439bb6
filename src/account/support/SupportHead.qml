import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

AppText {
    color: Glam.lightGold
    font { pixelSize: Theme.sizes.text(17); weight: Font.ExtraBold }
    Layout.fillWidth: true
    Accessible.role: Accessible.Heading
}
