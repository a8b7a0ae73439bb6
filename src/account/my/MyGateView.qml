import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

ColumnLayout {
    id: view

    required property MyAccountModel model

    spacing: 0

    When {
        active: view.model.member

        CorvelPageGuide {
            pageKey: "my-member"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "내 사진과 영상은 ‘내 작품’에서 다시 열 수 있어요. 메이크업 영상을 만들던 중이라면 ‘제작 기록’을 확인해 보세요."
            englishText: "Open My works to revisit photos and films. For a makeup video you were working on, open the creation history."
        }
    }

    When {
        active: !view.model.member

        ColumnLayout {
            objectName: "my-guest-panel"
            spacing: 12

            CorvelBrand { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 12; size: 56 }
            StageHeading { kicker: "YOUR NEXT CHAPTER"; headline: Lang.tr("나만의 아이돌 필름,\n여기서 시작하세요.") }

            CorvelPageGuide {
                pageKey: "my-guest"
                speaker: CorvelGuideSpeaker.Partner
                koreanText: "저장한 작품을 찾으시나요? 아래 버튼을 누르고 작품을 만들 때 사용한 계정으로 로그인해 주세요."
                englishText: "Looking for your saved work? Use the button below to sign in with the account you used to create it."
            }

            CorvelButton {
                objectName: "my-sign-in"
                Layout.fillWidth: true
                role: CorvelActionRole.Guide
                reserveSpace: false
                enabled: !view.model.busy
                text: view.model.busy ? Lang.tr("로그인 화면 여는 중…") : Lang.tr("가입 · 로그인으로 시작하기")
                onClicked: view.model.enter()
            }

            AppText {
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                text: Lang.tr("처음이신가요? 로그인 화면에서 계정으로 가입할 수 있습니다.\n이미 가입하셨다면 같은 계정으로 로그인해 주세요.")
                color: Theme.colors.mutedText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
            }
        }
    }
}
