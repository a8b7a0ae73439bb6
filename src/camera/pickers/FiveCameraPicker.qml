import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

ColumnLayout {
    id: picker

    required property FiveCameraPickerModel model

    objectName: "five-camera-picker"
    spacing: 12

    VevuStepGuide {
        stepId: "camera-pick"
        koreanText: "카메라 번호를 눌러 원하는 각도를 확인해 주세요."
        englishText: "Tap a camera number to preview its angle."
    }

    // The monitor beside the set and its film panel; in a column too narrow for both, the set goes below, so
    // that its chips and buttons keep their size.
    GridLayout {
        columns: picker.width >= 720 ? 2 : 1
        columnSpacing: 20
        rowSpacing: 12
        Layout.fillWidth: true

        FiveCameraLayout {
            session: picker.model
            mode: "monitor"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 3
        }
        ColumnLayout {
            spacing: 12
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 2

            FiveCameraLayout { session: picker.model; mode: "set"; Layout.fillWidth: true }
            ScreenHost { screen: picker.model.panel; Layout.fillWidth: true }
        }
    }
}
