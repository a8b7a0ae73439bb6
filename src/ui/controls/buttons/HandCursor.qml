import QtQuick

// Shows the pointing hand over its parent while that is enabled.
HoverHandler {
    cursorShape: parent && parent.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
