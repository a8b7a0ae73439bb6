import QtQuick
import Starvale.Ui

AppText {
    topPadding: 10
    color: Theme.colors.gold
    font.family: Theme.serifFamily
    font.letterSpacing: 1.5
}
