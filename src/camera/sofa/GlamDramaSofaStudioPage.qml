import QtQuick
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

PcFrame16x9 {
    id: page

    required property SofaStudioModel model

    title: Lang.koEn("드라마 스튜디오", "DRAMA STUDIO")

    body: PcStudioMapFrame16x9 {
        anchors.fill: parent
        kicker: Lang.koEn("오픈 스튜디오 · 드라마 스튜디오", "Open studio · drama studio")
        title: Lang.koEn("소파 대화", "Sofa talk")
        description: Lang.koEn("공연장 안 가죽 소파 세트. 카메라 5대가 두 사람의 대화를 찍습니다.",
                               "A leather sofa set inside a concert hall. Five cameras shoot a two-person talk.")
        mapImage: "assets/pc_16x9/06_drama/sofa-info.jpg"
        mapAspect: 168 / 95
        mapCaption: Lang.koEn("카메라 번호를 누르면 그 앵글로 PTZ 콘솔이 열립니다",
                              "Tap a camera number to open the PTZ console at that angle")
        cams: page.model.cams
        badge: Lang.koEn("영상", "Film")
        stepsTitle: Lang.koEn("촬영 순서", "How a shoot goes")
        steps: [
            Lang.koEn("내 사진 1장을 올립니다", "Upload one photo of you"),
            Lang.koEn("이 스튜디오 안의 내가 카메라 1–5 이미지로 나옵니다", "You appear in this studio on cameras 1–5"),
            Lang.koEn("PTZ 콘솔에서 컷 · 팬 · 틸트 · 줌", "Cut, pan, tilt and zoom on the PTZ console"),
            Lang.koEn("영상으로 녹화합니다", "Record it as a film")
        ]
        factsTitle: Lang.koEn("이 세트", "This set")
        facts: [
            {
                label: Lang.koEn("장소", "Place"),
                value: Lang.koEn("공연장 안 가죽 소파", "A leather sofa inside a concert hall")
            },
            { label: Lang.koEn("인물", "Cast"), value: Lang.koEn("두 사람의 대화", "A two-person talk") },
            { label: Lang.koEn("카메라", "Cameras"), value: Lang.koEn("5대 · 렌즈 16–50mm", "Five · 16–50mm lenses") }
        ]
        primaryLabel: Lang.koEn("내 사진으로 이 스튜디오 촬영", "Shoot me in this studio")
        onPrimary: page.model.shoot()
        onCam: number => page.model.openConsole(number)
    }
}
