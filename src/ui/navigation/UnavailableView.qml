import QtQuick
import Starvale.Ui

// Stands for an embedded destination that has no owner.
AppText {
    required property ScreenModel model

    objectName: "not-available"
    text: Lang.tr("이 버전에서는 사용할 수 없는 기능입니다.")
    color: Theme.colors.mutedText
    font.pixelSize: Theme.sizes.bodyLarge
    padding: 24
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
