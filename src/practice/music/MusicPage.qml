import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// Practice to one's own music: the chosen track, a position slider, play and pause, three speeds and a loop.
CorvelScaffold {
    id: page

    required property MusicModel model
    readonly property var player: model.player
    readonly property int durationMs: player !== null ? player.durationMs : 0
    readonly property int positionMs: player !== null ? Math.max(0, Math.min(player.positionMs, durationMs)) : 0

    component Line: AppText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }

    objectName: "music-page"
    title: "MUSIC PRACTICE"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 760
        padding: 28
        spacing: 16

        CorvelPageIntro {
            title: "MUSIC PRACTICE"
            body: Lang.tr("내 음원으로 한 구절을 연습하고 촬영을 준비하세요.")
            steps: "LISTEN → PRACTICE → PERFORM"
            image: "assets/images/faculty-v1-pro-v1.webp"
        }

        GlamHoloPanel {
            seed: 41

            ColumnLayout {
                width: parent.width
                spacing: 12

                Icon { name: "graphic_eq"; size: 40; color: Glam.lightGold }
                GlamGoldText {
                    Layout.fillWidth: true
                    text: Lang.tr("내 음악으로, 내 속도로.")
                    size: Theme.sizes.headlineSmall
                    maxLines: 2
                }
                Line {
                    text: Lang.tr("직접 만든 음악이나 사용 권한이 있는 음원을 불러오세요. 노래 제목만으로 음원을 검색하거나 다운로드하지 않습니다.")
                    color: Glam.muted
                }
                CorvelButton {
                    objectName: "music-pick"
                    Layout.topMargin: 4
                    role: CorvelActionRole.Upload
                    iconName: "library_music"
                    text: Lang.tr("음원 파일 선택")
                    enabled: !page.model.busy
                    onClicked: page.model.pick()
                }
                ProgressLine {
                    objectName: "music-busy"
                    Layout.fillWidth: true
                    visible: page.model.busy
                }
            }
        }

        GlamRimCard {
            objectName: "music-player"
            visible: page.model.loaded
            padding: 22

            ColumnLayout {
                width: parent.width
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    Icon { name: "music_note"; size: 24; color: Glam.lilac }
                    AppText {
                        objectName: "music-track"
                        Layout.fillWidth: true
                        text: page.model.trackName
                        color: Theme.colors.text
                        font.pixelSize: Theme.sizes.titleLarge
                        font.weight: Font.Bold
                        elide: Text.ElideMiddle
                    }
                }

                CorvelSlider {
                    objectName: "music-position"
                    Layout.fillWidth: true
                    label: Lang.tr("재생 위치")
                    from: 0
                    to: Math.max(1, page.durationMs)
                    value: page.positionMs
                    enabled: page.durationMs !== 0 && !page.model.busy
                    onMoved: page.model.seek(Math.round(value))
                }
                AppText {
                    objectName: "music-time"
                    text: Math.floor(page.positionMs / 1000) + " / " + Math.floor(page.durationMs / 1000) + Lang.tr("초")
                    color: Glam.muted
                    font.pixelSize: Theme.sizes.bodyMedium
                }

                CorvelButton {
                    objectName: "music-play"
                    role: CorvelActionRole.Guide
                    readonly property bool playing: page.player !== null && page.player.playing
                    iconName: playing ? "pause" : "play_arrow"
                    text: playing ? Lang.tr("일시정지") : Lang.tr("재생")
                    enabled: !page.model.busy
                    onClicked: page.model.togglePlayback()
                }

                Divider { Layout.fillWidth: true; Layout.topMargin: 4 }

                AppText {
                    text: Lang.tr("연습 속도")
                    color: Glam.lightGold
                    font.pixelSize: Theme.sizes.labelLarge
                    font.weight: Font.Bold
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: page.model.speeds

                        CorvelChip {
                            required property var modelData

                            objectName: "music-speed-" + modelData.label
                            text: modelData.label
                            selected: modelData.selected
                            borderWidth: selected ? 2 : 1
                            enabled: !page.model.busy
                            onClicked: page.model.chooseSpeed(modelData.speed)
                        }
                    }
                }

                CorvelSwitch {
                    objectName: "music-loop"
                    Layout.fillWidth: true
                    text: Lang.tr("음원 전체 반복")
                    checked: page.model.looping
                    enabled: !page.model.busy
                    onToggleRequested: value => page.model.setLooping(value)
                }
            }
        }

        Line {
            Layout.topMargin: 8
            text: Lang.tr("연습용 재생 기능입니다. 촬영 결과물에 음악을 합성하는 기능은 다음 단계에서 연결합니다. 앱을 벗어나면 음악이 일시정지됩니다.")
            color: Glam.muted
            font.pixelSize: Theme.sizes.bodySmall
        }
    }
}
