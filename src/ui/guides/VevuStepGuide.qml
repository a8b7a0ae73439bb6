import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// One line of Vevu's guidance for the step at hand.
StepGuideState {
    id: guide

    property string stepId

    implicitWidth: 360
    implicitHeight: line.implicitHeight + 16
    Layout.fillWidth: true

    AppText {
        id: line
        objectName: "vevu-step-" + guide.stepId
        y: 8
        width: guide.width
        text: guide.name + " · " + guide.text
        Accessible.role: Accessible.AlertMessage
    }
}
