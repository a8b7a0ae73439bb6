import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcButton {
    iconName: "arrow_back"
    fill: "#2A1643"
    borderColor: visualFocus ? Theme.colors.focusRing : PcColors.hairline
    minimumHeight: 38
    horizontalPadding: 12
}
