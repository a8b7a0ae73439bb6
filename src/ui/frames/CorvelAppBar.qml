import QtQuick
import Starvale.Ui

// The branded top bar: the brand word above a serif `title`, and `actions` at its end.
PageBar {
    implicitHeight: 72
    overline: Brand.word
    ruleColor: Brand.rule
    titleColor: Brand.ivory
    titleFont.family: Theme.serifFamily
    titleFont.weight: Font.Normal
}
