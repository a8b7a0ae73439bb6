import QtQuick
import Starvale.Ui

// Stands over a clip of the pack that is not on disk yet.
CorvelButton {
    // Of the download, in megabytes.
    property string sizeText

    objectName: "glam-video-gate"
    iconName: "download"
    color: "#E624102F"
    textColor: "#F3D898"
    borderColor: "#E8C477"
    text: Lang.koEn("영상 받고 재생 · ", "Download & play · ") + sizeText + " MB"
}
