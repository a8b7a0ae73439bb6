import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcButton {
    iconName: "arrow_back"
    fill: "#2A1643"
    borderColor: PcColors.hairline
    minimumHeight: 38
    horizontalPadding: 12
}
