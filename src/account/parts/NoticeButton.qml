import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// An action of a notice.
CorvelButton {
    variant: ButtonVariant.Outlined
    minimumHeight: 40
    verticalPadding: 4
}
