import QtQuick
import Starvale.Ui

// Makes its content right after the first frame that shows the page, so that the page appears at once and
// the content one frame later. Give it the size of the content, and let what shows meanwhile look finished.
Loader {
    default property Component content
    // Makes the content at once, as for what shows at the top of a long page.
    property bool now: false

    active: now || gate.open
    sourceComponent: content

    FirstFrameGate { id: gate }
}
