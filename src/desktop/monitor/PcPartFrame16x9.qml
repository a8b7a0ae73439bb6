import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A studio part page: the program monitor beside its panel, over the camera tiles or the process frames.
ScaledCanvas {
    id: frame

    required property PcPartModel model
    // Stands under the description.
    property alias sideExtra: side.extra
    // Stands over the panel's actions, always in view.
    property alias sideFoot: side.foot

    visible: !model.empty
    maximumScale: 1
    canvasHeight: model.cams.count > 0 ? 974 : model.showsProcess ? 960 : 712

    PcProgramMonitor {
        id: monitor
        width: Math.round(1180 * frame.u)
        height: Math.round(712 * frame.u)
        model: frame.model
    }

    PcPartSide {
        id: side
        x: monitor.width + Math.round(24 * frame.u)
        width: frame.drawnWidth - x
        height: monitor.height
        model: frame.model
    }

    // The tiles under the monitor come a frame after it.
    AfterFirstFrame {
        y: monitor.height + Math.round(16 * frame.u)
        width: frame.drawnWidth

        Item {
            Row {
                id: camRow
                spacing: Math.round(14 * frame.u)

                Repeater {
                    model: frame.model.cams

                    PcCamTile {
                        width: (frame.drawnWidth + camRow.spacing) / Math.max(1, frame.model.cams.count) - camRow.spacing
                        height: Math.round(246 * frame.u)
                        model: frame.model
                    }
                }
            }

            PcProcessRow {
                width: frame.drawnWidth
                height: Math.round(232 * frame.u)
                visible: frame.model.showsProcess
                model: frame.model
            }
        }
    }
}
