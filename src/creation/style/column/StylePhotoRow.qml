import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

ListTile {
    id: tile

    required property StyleEntryModel model

    objectName: "selection-photo-row"
    enabled: !model.busy
    color: Qt.alpha(Glam.violet, 0.14)
    radius: 16
    title: Lang.koEn("내 사진", "My photo")
    subtitle: Lang.koEn("내 사진만 사용하거나, 룩북에서 원하는 분위기를 골라 보세요.",
                        "Use your photo on its own, or choose a lookbook style.")
    iconName: model.hasPortrait ? "" : "add_a_photo_outlined"
    onClicked: model.choosePortrait()

    leading: ContentImage {
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48
        visible: tile.model.hasPortrait
        reference: tile.model.portraitPath
        radius: 8
    }
    trailing: FieldButton {
        objectName: "selection-remove-photo"
        visible: tile.model.hasPortrait
        iconName: "close"
        tooltip: Lang.koEn("선택 해제", "Remove selection")
        onClicked: tile.model.removePortrait()
    }
}
