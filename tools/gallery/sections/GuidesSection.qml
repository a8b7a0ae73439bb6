import QtQuick
import QtQuick.Layouts
import Starvale.Ui

RowLayout {
    spacing: 40

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1

        Heading { text: "CorvelPageGuide, CorvelGuideTarget" }
        CorvelPageGuide { pageKey: "gallery"; koreanText: Sample.sentence }
        CorvelPageGuide { pageKey: "gallery"; speaker: CorvelGuideSpeaker.Partner; koreanText: Sample.sentence }
        CorvelGuideTarget { CorvelButton { text: Sample.action } }

        Heading { text: "BasicCharacterGuide" }
        BasicCharacterGuide { screenId: "gallery"; message: Sample.sentence }

        BasicCharacterGuide {
            screenId: "gallery"
            character: GuideCharacter.Vuv
            message: [Sample.problem, Sample.sentence]
            announceNew: true
            trailing: CorvelButton { Layout.alignment: Qt.AlignRight; variant: ButtonVariant.Outlined; text: Sample.word }
        }

        Heading { text: "VevuStepGuide, GlamCharacterTip, GlamDebutProgress" }
        VevuStepGuide { stepId: "gallery"; koreanText: Sample.sentence }
        GlamCharacterTip { tipKey: "theater-myfilm" }
        GlamDebutProgress { step: 3 }
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1

        Heading { text: "CorvelAppBar, CorvelBrand, CorvelPageIntro" }
        CorvelAppBar { title: Sample.title; CorvelBrand {} }

        CorvelPageIntro {
            title: "AI FILM"
            steps: "PHOTO → DIRECTION → GENERATE"
            image: "assets/images/faculty-v1-pro-v1.webp"
        }

        CorvelNotice {
            title: Sample.title
            body: Sample.problem

            CorvelButton { text: Sample.action }
            CorvelButton { text: Sample.word; variant: ButtonVariant.Outlined }
        }

        CorvelCompactCard { title: Sample.word; headline: Sample.title; body: Sample.sentence; status: "01 / 03" }
        OfficialSiteLinks {}
    }
}
