import QtQuick
import Starvale.Ui

// The primary button of a creation screen. It cannot be pressed while its request runs or before the
// service has confirmed the cost. Use `available` for further conditions: setting `enabled` undoes that.
CorvelButton {
    // A Korean source text; the button translates it.
    property string label
    property bool costConfirmed: true
    // Shown as given after the caption, while the button is ready.
    property string costNote
    property bool available: true
    readonly property bool ready: !busy && costConfirmed

    role: CorvelActionRole.Generate
    enabled: ready && available
    text: busy ? Lang.tr("처리 중…")
        : !costConfirmed ? Lang.tr("제작 비용 확인 중")
        : Lang.tr(label) + (costNote ? " · " + costNote : "")

    // A screen reader announces changes to an alert, as it does for a live region.
    ScreenReader.role: busy ? Accessible.AlertMessage : Accessible.Button
}
