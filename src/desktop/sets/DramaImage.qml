import QtQuick
import Starvale.Ui

// A set's picture: `reference`, else the packaged `fallback`, else a plate that reads `caption`.
ContentImage {
    id: picture

    property string fallback
    property string caption

    alignY: -0.62
    Accessible.ignored: true

    errorView: ContentImage {
        reference: picture.fallback
        alignY: picture.alignY
        radius: picture.radius
        Accessible.ignored: true

        errorView: GradientBox {
            radius: picture.radius
            colors: ["#3A1D57", "#160A24"]

            AppText {
                anchors.fill: parent
                anchors.margins: 8
                text: picture.caption || "SET"
                color: Glam.lilac
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 11
                font.weight: Font.Bold
            }
        }
    }
}
