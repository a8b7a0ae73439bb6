import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

GalleryPage {
    id: page

    required property BeautyResultGalleryModel model

    component Heading: AppText {
        color: Theme.colors.gold
        font.pixelSize: 19
        font.weight: Font.Bold
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.bottomMargin: 2
        Accessible.role: Accessible.Heading
    }

    objectName: "beauty-result-gallery"
    title: Lang.tr("내 결과")
    sameAccount: model.sameAccount
    maximumWidth: 860

    actions: CorvelIconButton {
        objectName: "gallery-reload"
        iconName: "refresh"
        tooltip: Lang.tr("서버 기록 다시 불러오기")
        enabled: page.model.canReload
        onClicked: page.model.reload()
    }

    BasicCharacterGuide { screenId: "saved-result-notice"; announceNew: true; message: page.model.notice }

    CorvelPageGuide {
        visible: page.model.guide.length > 0
        pageKey: "saved-results"
        speaker: CorvelGuideSpeaker.Partner
        koreanText: page.model.guide[0] ?? ""
        englishText: page.model.guide[1] ?? ""
    }

    GlamOrb {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 120
        visible: page.model.empty
        iconName: "photo_library"
        size: 96
    }

    Spinner { Layout.alignment: Qt.AlignHCenter; Layout.margins: 24; visible: page.model.loadingLocal }

    Heading { visible: page.model.local.count > 0; text: Lang.tr("이 기기에 저장됨") }

    Repeater {
        model: page.model.local

        ResultCard {
            objectName: "gallery-local-" + row.key
            saved: true
            opening: page.model.opening === row.key
            enabled: page.model.canOpen
            onClicked: page.model.openLocal(row.key)
            onRepairRequested: page.model.repairOriginal(row.key)
        }
    }

    RowLayout {
        Layout.topMargin: 16
        visible: page.model.loadingCloud
        spacing: 12

        Spinner { size: 20 }
        AppText {
            Layout.fillWidth: true
            text: Lang.tr("서버에 남아 있는 결과를 확인하고 있습니다.")
            color: Theme.colors.mutedText
        }
    }

    Heading { visible: page.model.cloud.count > 0; text: Lang.tr("서버에 남아 있는 결과") }

    Repeater {
        model: page.model.cloud

        ResultCard {
            objectName: "gallery-cloud-" + row.key
            opening: page.model.opening === row.key
            enabled: page.model.canOpen
            onClicked: page.model.openCloud(row.key)
        }
    }
}
