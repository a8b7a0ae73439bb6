import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A desktop picture, drawn whole unless `fit` says otherwise. With an `editKey` the operator can replace it.
ContentImage {
    id: picture

    property string editKey

    fit: PictureFit.Contain
    gapless: true
    errorView: null

    PcEditTarget {
        editKey: picture.editKey
    }
}
