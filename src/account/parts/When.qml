import QtQuick
import QtQuick.Layouts

// A section of a column that exists only while `active`, so that a guide in it speaks afresh each time.
Loader {
    default property Component section

    visible: active
    sourceComponent: section
    Layout.fillWidth: true
}
