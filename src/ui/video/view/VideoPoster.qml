import QtQuick
import Starvale.Ui

// A video's poster, fitted whole. Without one that loads it is an empty box.
ContentImage {
    fit: PictureFit.Contain
    errorView: null
}
