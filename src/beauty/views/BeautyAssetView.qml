import QtQuick
import Starvale.Beauty
import Starvale.Ui

Item {
    id: view

    required property BeautyAssetModel model
    readonly property int content: model.content

    objectName: "beauty-asset-view"
    implicitWidth: 360
    implicitHeight: content === BeautyAssetModel.Film ? film.implicitHeight
                  : content === BeautyAssetModel.FailureBubble ? bubble.implicitHeight : 280

    Spinner { anchors.centerIn: parent; visible: view.content === BeautyAssetModel.Waiting }

    Icon {
        objectName: "beauty-asset-unavailable"
        anchors.centerIn: parent
        visible: view.content === BeautyAssetModel.FailureIcon
        name: "image_not_supported"
        size: 40
        color: Theme.colors.mutedText
    }

    BasicCharacterGuide {
        id: bubble
        anchors.centerIn: parent
        width: Math.min(parent.width, 480)
        screenId: "asset-error"
        character: view.model.guide
        announceNew: true
        message: view.content === BeautyAssetModel.FailureBubble ? view.model.failure : ""
    }

    ScreenHost {
        id: film
        anchors.fill: parent
        visible: view.content === BeautyAssetModel.Film
        screen: view.model.frame
    }

    Loader {
        anchors.fill: parent
        active: view.content === BeautyAssetModel.FittedImage
        sourceComponent: ContentImage {
            objectName: "beauty-asset-image"
            reference: view.model.file
            fit: PictureFit.Contain
        }
    }

    Loader {
        anchors.centerIn: parent
        width: parent.width
        height: Math.min(parent.height, 280)
        active: view.content === BeautyAssetModel.Portrait
        sourceComponent: PortraitPreview { file: view.model.file }
    }
}
