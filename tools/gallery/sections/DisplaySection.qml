import QtQuick
import QtQuick.Layouts
import Starvale.Ui
import "."

ColumnLayout {
    spacing: 14

    component Swatch: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#FF4FB8" }
            GradientStop { position: 1; color: "#8F7BFF" }
        }
    }

    Heading { text: "GradientText · Theme.sizes" }
    GradientText { text: Sample.title; font.pixelSize: 44; font.weight: Font.Black; font.italic: true }

    Flow {
        Layout.fillWidth: true
        spacing: 24

        Repeater {
            model: ["headlineMedium", "titleLarge", "bodyLarge", "bodyMedium", "labelSmall"]

            AppText {
                required property string modelData

                text: modelData + " " + Sample.word
                font.pixelSize: Theme.sizes[modelData]
            }
        }
    }

    Heading { text: "Icon · RoundedClip · Shadow · ScaledCanvas" }

    RowLayout {
        spacing: 28

        Repeater {
            model: ["star", "star_outlined", "play_arrow_rounded", "info_outline_rounded"]

            Icon { required property string modelData; name: modelData; size: 32 }
        }

        RoundedClip { implicitWidth: 160; implicitHeight: 96; radius: 22; Swatch { anchors.fill: parent } }
        RoundedClip { implicitWidth: 96; implicitHeight: 96; circular: true; Swatch { anchors.fill: parent } }
        Shadow { implicitWidth: 160; implicitHeight: 96; radius: 22; color: "#99F2C25A"; hollow: true }

        ScaledCanvas {
            Layout.preferredWidth: 240
            Layout.preferredHeight: 110

            Panel { anchors.fill: parent; AppText { text: "1840 × 974"; font.pixelSize: 240 } }
        }
    }

    Heading { text: "Pager" }

    Pager {
        id: pager
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        viewportFraction: 0.5
        spacing: 16
        model: 5
        currentIndex: 1
        Accessible.name: Sample.title

        delegate: Swatch {
            required property int index

            width: pager.pageWidth
            height: pager.pageHeight
            radius: 22
            opacity: 1 - 0.6 * Math.min(1, Math.abs(pager.position - index))

            AppText { anchors.centerIn: parent; text: parent.index + 1; font.pixelSize: 48 }
        }
    }
}
