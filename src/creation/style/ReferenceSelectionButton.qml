import QtQuick
import Starvale.Creation
import Starvale.Ui

CorvelButton {
    required property ReferenceSelectionModel model

    objectName: "creation-reference-selection"
    variant: ButtonVariant.Outlined
    iconName: "collections_outlined"
    text: model.label
    onClicked: model.select()
}
