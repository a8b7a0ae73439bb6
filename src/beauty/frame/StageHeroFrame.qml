import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// What both editions of the stage hero share: the picture over a plum fill, a shade into the page colour, a
// badge at the top left and the edition's own lines at the bottom.
Item {
    id: hero

    property string badge
    property Component picture
    default property alias lines: bottomColumn.data

    RoundedClip {
        anchors.fill: parent
        radius: 26
        clip: true

        Rectangle { anchors.fill: parent; color: Glam.plum }
        Loader { anchors.fill: parent; sourceComponent: hero.picture }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#33000000" }
                GradientStop { position: 0.45; color: "transparent" }
                GradientStop { position: 1; color: Theme.colors.background }
            }
        }
    }

    Rectangle {
        x: 18
        y: 18
        radius: height / 2
        color: "#66000000"
        border.color: Glam.border
        implicitWidth: badgeText.implicitWidth + 28
        implicitHeight: badgeText.implicitHeight + 12
        AppText {
            id: badgeText
            anchors.centerIn: parent
            text: hero.badge
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.labelMedium
            font.letterSpacing: 1.6
            font.weight: Font.DemiBold
        }
    }

    ColumnLayout {
        id: bottomColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        spacing: 8
    }
}
