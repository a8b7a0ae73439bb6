import QtQuick
import Starvale.Camera
import Starvale.Ui

ScreenHost {
    required property OrbitCameraPickerModel model

    objectName: "orbit-camera-picker"
    screen: model.picker
}
