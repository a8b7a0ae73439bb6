import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The logo on the Home buttons.
ContentImage {
    id: logo

    property real size: 22

    width: size
    height: size
    reference: "assets/images/home-idol-neon-v79.png"
    fit: PictureFit.Contain
    errorView: Icon {
        name: "auto_awesome"
        size: logo.size
        color: "#C9AD78"
    }
}
