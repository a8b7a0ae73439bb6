import QtQuick
import Starvale.Ui

// A guide character's portrait in a square of `size`, or a gold icon when the picture cannot be shown.
ContentImage {
    id: portrait

    property int character: GuideCharacter.Vevu
    property real size: 40
    property string fallbackIcon: "info_outline"

    implicitWidth: size
    implicitHeight: size
    reference: GuideArt.portrait(character)
    Accessible.ignored: true

    errorView: Item {
        Icon { anchors.centerIn: parent; name: portrait.fallbackIcon; size: 22; color: Glam.gold }
    }
}
