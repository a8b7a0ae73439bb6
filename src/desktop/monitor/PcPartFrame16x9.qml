import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A studio part page: the program monitor beside its panel, over the camera tiles or the process frames.
ScaledCanvas {
    id: frame

    required property PcPartModel model
    // Stands under the description.
    property alias sideExtra: side.extra

    visible: !model.empty
    maximumScale: 1
    canvasHeight: model.cams.count > 0 ? 974 : model.showsProcess ? 960 : 712

    PcProgramMonitor {
        width: 1180
        height: 712
        model: frame.model
    }

    PcPartSide {
        id: side
        x: 1204
        width: frame.canvasWidth - x
        height: 712
        model: frame.model
    }

    // The tiles under the monitor come a frame after it.
    AfterFirstFrame {
        y: 728
        width: frame.canvasWidth

        Item {
            Row {
                spacing: 14

                Repeater {
                    model: frame.model.cams

                    PcCamTile {
                        width: (frame.canvasWidth + 14) / Math.max(1, frame.model.cams.count) - 14
                        height: 246
                        model: frame.model
                    }
                }
            }

            PcProcessRow {
                width: frame.canvasWidth
                height: 232
                visible: frame.model.showsProcess
                model: frame.model
            }
        }
    }
}
