import QtQuick
import Starvale.Ui

DatePickerFrame {
    required property DatePickerModel model

    helpText: model.helpText
    firstDate: model.firstDate
    lastDate: model.lastDate
    initialDate: model.initialDate
    onAccepted: date => model.pick(date)
    onRejected: model.dismiss()
}
