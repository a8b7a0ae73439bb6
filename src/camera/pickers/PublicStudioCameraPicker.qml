import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

ColumnLayout {
    id: picker

    required property PublicStudioPickerModel model

    objectName: "public-studio-picker"
    spacing: 12

    VevuStepGuide {
        stepId: "camera-pick"
        koreanText: "카메라 번호를 눌러 원하는 각도를 확인해 주세요."
        englishText: "Tap a camera number to preview its angle."
    }
    PublicStudioLayout { session: picker.model; Layout.fillWidth: true }
    ScreenHost { screen: picker.model.panel; Layout.fillWidth: true }
}
