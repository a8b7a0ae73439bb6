import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// A number for each shot in one row: the selected one filled in white, the others outlined.
RowLayout {
    id: numbers

    required property var shots
    required property int selected

    signal picked(int index)

    spacing: 6

    Repeater {
        model: numbers.shots

        CorvelButton {
            required property var modelData
            required property int index
            readonly property bool chosen: index === numbers.selected

            objectName: "film-studio-select:" + (index + 1)
            Layout.fillWidth: true
            role: CorvelActionRole.Navigation
            variant: chosen ? ButtonVariant.Filled : ButtonVariant.Outlined
            reserveSpace: false
            minimumWidth: 0
            minimumHeight: 42
            horizontalPadding: 0
            text: modelData.number
            color: chosen ? "white" : "transparent"
            textColor: chosen ? Glam.plum : Glam.lightGold
            borderColor: chosen ? "white" : Glam.border
            font.weight: chosen ? Font.Black : Font.DemiBold
            Accessible.selected: chosen
            onClicked: numbers.picked(index)
        }
    }
}
