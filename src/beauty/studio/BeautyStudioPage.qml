import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// The makeup studio. Without `resume` it holds the makeup film page; with it, the set-up or the project.
Item {
    id: page

    required property BeautyStudioModel model

    objectName: "beauty-studio"

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (page.model.screen) {
            case BeautyStudioModel.AccountNotice: return accountNotice
            case BeautyStudioModel.MakeupFilm: return makeupFilm
            case BeautyStudioModel.Project: return project
            default: return setUp
            }
        }
    }

    Component {
        id: makeupFilm
        ScreenHost { screen: page.model.makeupFilm }
    }

    Component {
        id: accountNotice

        CorvelScaffold {
            title: "GLIMRA"
            ScrollColumn {
                anchors.fill: parent
                maximumWidth: 560
                CorvelNotice {
                    objectName: "beauty-studio-account"
                    title: Lang.tr("계정에 다시 연결해 주세요")
                    body: Lang.tr("로그인 후 나만의 제작을 이어갈 수 있습니다.")
                    CorvelButton {
                        objectName: "beauty-studio-sign-in"
                        role: CorvelActionRole.Guide
                        text: "회원가입 · 로그인" // Fixed: the notice screen's buttons read so in every language
                        onClicked: page.model.recoverAccount()
                    }
                    CorvelButton {
                        variant: ButtonVariant.Outlined
                        role: CorvelActionRole.Navigation
                        text: "이전 화면으로" // Fixed: the notice screen's buttons read so in every language
                        onClicked: page.model.dismiss()
                    }
                }
            }
        }
    }

    Component {
        id: setUp
        StudioSetUp { model: page.model }
    }

    Component {
        id: project
        StudioProject { model: page.model }
    }
}
