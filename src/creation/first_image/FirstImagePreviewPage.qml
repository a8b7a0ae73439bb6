import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The six sample looks on a page of their own.
GlamPage {
    id: page

    required property FirstImagePreviewModel model

    title: "GLIMRA"
    actions: [LanguageAction {}]

    FirstImagePreview {
        Layout.fillWidth: true
        Layout.maximumWidth: 760
        Layout.alignment: Qt.AlignHCenter
        samples: page.model.samples
        onChosen: page.model.choose()
    }
}
