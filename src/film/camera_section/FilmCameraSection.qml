import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

ColumnLayout {
    id: section

    required property FilmCameraSectionModel model

    objectName: "film-camera-section"
    spacing: 12

    ScreenHost { screen: section.model.selectionButton; Layout.fillWidth: true }

    ListView {
        objectName: "film-camera-sources"
        visible: count > 0
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: section.model.references
        Layout.fillWidth: true
        Layout.preferredHeight: 112

        delegate: Pressable {
            id: tile

            required property var modelData

            objectName: "film-camera-source-" + modelData.id
            text: Lang.koEn("내가 고른 이미지", "My picked image")
            width: 80
            height: 112
            radius: 10
            borderWidth: 2
            borderColor: modelData.selected ? Glam.gold : "#66FFFFFF"
            Accessible.checkable: true
            Accessible.checked: modelData.selected
            onClicked: section.model.chooseReference(modelData.id)

            PortraitPreview { anchors.fill: parent; anchors.margins: 2; imageRef: tile.modelData.imageRef }
        }
    }

    ScreenHost { screen: section.model.picker; Layout.fillWidth: true }
}
