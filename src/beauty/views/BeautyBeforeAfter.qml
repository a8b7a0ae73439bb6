import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// Compares the files `before` and `after`. Give it the width that it may use; it centres itself in that.
BeforeAfterState {
    id: root

    property real aspectRatio: 0.5625
    property bool framed: false
    readonly property real canvasWidth: pictureWidth(width, Window.height, aspectRatio)

    implicitWidth: 520
    implicitHeight: canvasWidth > 0 ? column.implicitHeight : 0
    Layout.fillWidth: true
    LayoutMirroring.enabled: false

    component Caption: AppText {
        color: Theme.colors.gold
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }

    component Preset: CorvelButton {
        role: CorvelActionRole.Guide
        horizontalPadding: 14
    }

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, 520)
        visible: root.canvasWidth > 0
        spacing: 6

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: root.canvasWidth
            implicitHeight: sourceCaption.height

            Caption { id: sourceCaption; x: 4; text: Lang.tr("원본") }
            Caption { x: parent.width - width - 4; text: Lang.tr("결과") }
        }

        WipeCanvas {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: root.canvasWidth
            implicitHeight: root.canvasWidth / root.aspectRatio
            wipe: root
            framed: root.framed
            onTouched: slider.forceActiveFocus(Qt.MouseFocusReason)
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: Lang.tr("가운데 선을 좌우로 움직여 비교하세요.")
            color: Theme.colors.mutedText
            horizontalAlignment: Text.AlignHCenter
        }

        CorvelSlider {
            id: slider
            objectName: "beauty-compare-slider"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Math.max(root.canvasWidth + 30, 320)
            stepSize: 0.01
            value: root.fraction
            label: Lang.tr("비교 위치")
            valueText: root.valueText
            ScreenReader.description: valueText
            onMoved: root.fraction = value
        }

        Flow {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(column.width, Math.ceil(whole.width + half.width + none.width))

            Preset { id: whole; objectName: "beauty-compare-original"; text: Lang.tr("원본 전체"); onClicked: root.fraction = 1 }
            Preset { id: half; objectName: "beauty-compare-half"; text: Lang.tr("반반 비교"); onClicked: root.fraction = 0.5 }
            Preset { id: none; objectName: "beauty-compare-result"; text: Lang.tr("결과 전체"); onClicked: root.fraction = 0 }
        }
    }
}
