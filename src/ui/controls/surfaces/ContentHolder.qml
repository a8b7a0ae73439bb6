import QtQuick

// Asks for the size that its first child asks for, which is free to fill it.
Item {
    implicitWidth: children[0]?.implicitWidth ?? 0
    implicitHeight: children[0]?.implicitHeight ?? 0
}
