import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

GlamPage {
    id: page

    required property PointAccountModel model

    title: Lang.koEn("포인트 이용 내역", "Point activity")

    PointAccountPanel { model: page.model; Layout.maximumWidth: 720; Layout.alignment: Qt.AlignHCenter }
}
