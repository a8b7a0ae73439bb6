import QtQuick
import QtQuick.Layouts
import Starvale.Ui

CorvelPage {
    required property ScreenModel model

    title: "SETTINGS"

    CorvelPageGuide {
        pageKey: "app-settings"
        speaker: CorvelGuideSpeaker.Partner
        koreanText: "언어를 바꾸려면 아래에서 사용할 언어를 선택하세요. 기기 보관과 자료 전송 안내도 여기서 읽을 수 있어요."
        englishText: "Use the language control below to change your language. "
                     + "You can also read how storage and uploads work."
    }

    Panel {
        Layout.fillWidth: true
        padding: 4
        radius: 14

        LanguageSettingsTile { anchors.fill: parent }
    }

    Note {
        iconName: "save_alt"
        text: Lang.tr("영상과 연습 기록은 이 기기에 보관됩니다. 앱 삭제 전에 중요한 결과물을 내보내세요.")
    }

    Note {
        iconName: "cloud_queue"
        text: Lang.tr("AI 요청에 동의한 자료만 서버와 AI 제공업체로 전송합니다. 기본 설문과 기기 보관 영상은 자동 업로드하지 않습니다.")
    }

    component Note: RowLayout {
        property alias iconName: icon.name
        property alias text: label.text

        Layout.topMargin: 8
        Layout.leftMargin: 20
        spacing: 16

        Icon { id: icon; Layout.alignment: Qt.AlignTop; color: Brand.gold }
        AppText { id: label; Layout.fillWidth: true; color: Theme.colors.mutedText }
    }
}
