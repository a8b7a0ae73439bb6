import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

T.MenuSeparator {
    implicitHeight: visible ? 13 : 0
    horizontalPadding: 8
    verticalPadding: 6
    contentItem: Divider {}
}
