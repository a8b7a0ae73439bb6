import QtMultimedia
import QtQuick

// A bare looping player for each entry of the last argument, a JSON list of {clip, x, y, width, height}.
Item {
    Repeater {
        model: JSON.parse(Qt.application.arguments[2])

        VideoOutput {
            id: output

            required property var modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height

            MediaPlayer {
                source: output.modelData.clip
                videoOutput: output
                loops: MediaPlayer.Infinite
                Component.onCompleted: play()
            }
        }
    }
}
