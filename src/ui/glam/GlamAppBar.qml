import QtQuick
import Starvale.Ui

// The plum top bar of a glam page.
PageBar {
    color: Glam.plum
    ruleColor: Glam.rule
    centred: true
}
