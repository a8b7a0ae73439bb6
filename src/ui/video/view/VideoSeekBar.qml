import QtQuick
import Starvale.Ui

// A progress bar that follows a player, and seeks while it is dragged.
CorvelSlider {
    id: bar

    property VideoPlayer player

    label: Lang.koEn("재생 위치", "Position")
    to: Math.max(1, player ? player.durationMs : 0)
    enabled: !!player && player.initialized && !player.failed && player.durationMs > 0
    onMoved: player.seekMs(Math.round(value))
    Keys.onLeftPressed: player.seekMs(player.positionMs - 1000)
    Keys.onRightPressed: player.seekMs(player.positionMs + 1000)

    Binding on value {
        when: !bar.pressed
        value: Math.min(bar.to, bar.player ? bar.player.positionMs : 0)
        restoreMode: Binding.RestoreNone
    }
}
