import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The diary's camera cut on the orbit picker. The dialog scrolls when the window is lower than the picker.
DialogFrame {
    id: dialog

    required property DiaryCameraModel model

    objectName: "diary-camera"
    Theme.name: "glam"
    implicitWidth: 1080
    title: Lang.tr("구도 보기")
    focus: true

    AppText {
        objectName: "diary-camera-choice"
        Layout.fillWidth: true
        text: dialog.model.diary.cameraText
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.titleSmall
        font.weight: Font.Bold
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ScreenHost {
        screen: dialog.model.picker
        Layout.fillWidth: true
    }

    actions: [
        CorvelButton {
            objectName: "diary-camera-close"
            variant: ButtonVariant.Text
            text: Lang.tr("닫기")
            onClicked: dialog.model.dismiss()
        }
    ]
}
