import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

ColumnLayout {
    id: panel

    required property PtzConsoleModel model

    spacing: 8

    PtzHeading { text: Lang.koEn("줌 · CAM ", "Zoom · CAM ") + panel.model.program }

    RowLayout {
        spacing: 6

        PtzPadKey {
            objectName: "ptz-zoom-out"
            implicitWidth: 44
            implicitHeight: 44
            model: panel.model
            pad: PtzConsoleModel.ZoomOut
            iconName: "remove"
            text: Lang.koEn("축소", "Zoom out")
        }

        CorvelSlider {
            objectName: "ptz-zoom"
            from: 1
            to: 4
            value: panel.model.zoom
            label: Lang.koEn("줌", "Zoom")
            onMoved: {
                panel.model.setZoom(value);
                // A playback refuses the move, and the handle goes back.
                value = Qt.binding(() => panel.model.zoom);
            }
        }

        PtzPadKey {
            objectName: "ptz-zoom-in"
            implicitWidth: 44
            implicitHeight: 44
            model: panel.model
            pad: PtzConsoleModel.ZoomIn
            iconName: "add"
            text: Lang.koEn("확대", "Zoom in")
        }

        PcLine {
            Layout.preferredWidth: 64
            text: panel.model.lens
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 15
            font.weight: Font.ExtraBold
        }
    }

    PtzHeading {
        Layout.topMargin: 6
        text: Lang.koEn("키보드 · 마우스", "Keyboard · mouse")
    }

    PtzKeyHelp {
        Layout.fillWidth: true
    }
}
