import QtQuick
import Starvale.Camera

// A key that drives the program camera for as long as it is held.
PtzKey {
    id: key

    required property PtzConsoleModel model
    // A `PtzConsoleModel.Pad`.
    required property int pad

    onPressedChanged: pressed ? model.startHold(pad) : model.stopHold()
    Keys.onReturnPressed: key.model.step(key.pad)
    Keys.onEnterPressed: key.model.step(key.pad)
}
