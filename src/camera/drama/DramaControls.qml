import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// The director's two cards: the photo, consent and shoot; the consoles, the film and the save. The studio
// layout words them by camera, the page of a plain set by CAM.
ColumnLayout {
    id: controls

    required property DramaSetModel model
    property bool studio: false
    readonly property int cam: model.selectedCam
    // Inside the desktop part panel the cards follow the canvas, so the shoot and film buttons stay in view.
    readonly property real u: Theme.zoom

    component Card: Rectangle {
        default property alias content: inner.data
        property alias heading: headingText.text

        implicitHeight: inner.implicitHeight + 2 * inner.y
        Layout.fillWidth: true
        radius: 18 * controls.u
        color: Glam.panel
        border.color: "#59F2C25A"

        ColumnLayout {
            id: inner
            x: Math.round(20 * controls.u)
            y: x
            width: parent.width - 2 * x
            spacing: Math.round(12 * controls.u)

            AppText {
                id: headingText
                Layout.fillWidth: true
                color: Glam.gold
                font.pixelSize: Theme.sizes.text(13)
                font.weight: Font.ExtraBold
                font.letterSpacing: 1.4 * controls.u
                Accessible.role: Accessible.Heading
            }
        }
    }

    spacing: Math.round(16 * u)

    Card {
        heading: controls.studio ? Lang.koEn("내 사진 촬영", "SHOOT WITH MY PHOTO")
                                 : Lang.koEn("DIRECTOR CONTROL · 내 사진 촬영", "DIRECTOR CONTROL · SHOOT")

        RowLayout {
            spacing: Math.round(16 * controls.u)
            Layout.fillWidth: true

            Pressable {
                readonly property bool ready: controls.model.photo !== ""

                objectName: "drama-pick"
                text: Lang.koEn("사진 선택", "Choose a photo")
                enabled: !controls.model.busy
                radius: 14 * controls.u
                borderWidth: 1
                borderColor: controls.model.photo !== "" ? Glam.pink : "#8CF2C25A"
                color: "#33000000"
                Layout.preferredWidth: Math.round(104 * controls.u)
                Layout.preferredHeight: Layout.preferredWidth
                onClicked: controls.model.pick()

                Item {
                    anchors.fill: parent

                    ContentImage {
                        anchors.fill: parent
                        anchors.margins: 3
                        visible: controls.model.photo !== ""
                        reference: controls.model.photo
                        fit: controls.studio ? PictureFit.Contain : PictureFit.Cover
                        radius: 11 * controls.u
                        cacheWidth: 240
                        Accessible.ignored: true
                    }

                    Icon {
                        anchors.centerIn: parent
                        visible: controls.model.photo === ""
                        name: "add_a_photo"
                        size: Math.round(34 * controls.u)
                        color: Glam.gold
                    }
                }
            }

            ColumnLayout {
                spacing: Math.round(6 * controls.u)
                Layout.fillWidth: true

                AppText {
                    Layout.fillWidth: true
                    text: controls.model.photo === ""
                          ? Lang.koEn("얼굴이 잘 보이는 사진 1장을 선택하세요", "Pick one photo with a clear face")
                          : controls.studio ? Lang.koEn("사진 준비 완료 (눌러서 변경)", "Photo ready (tap to change)")
                                            : Lang.koEn("사진 준비 완료 (클릭하여 변경)", "Photo ready (tap to change)")
                    color: Glam.lilac
                    font.pixelSize: Theme.sizes.text(15)
                    font.weight: Font.Bold
                }

                AppText {
                    objectName: "drama-quota"
                    Layout.fillWidth: true
                    text: controls.model.quotaLabel
                    color: Glam.lightGold
                    font.pixelSize: Theme.sizes.text(13)
                }
            }
        }

        CorvelCheckBox {
            objectName: "drama-consent"
            text: Lang.koEn("본인 사진이거나 사용 동의를 받은 사진입니다", "This is my photo, or I have permission to use it")
            checked: controls.model.consent
            onToggleRequested: value => controls.model.consent = value
        }

        GlamJellyButton {
            objectName: "drama-shoot"
            label: controls.model.inProgress
                   ? (controls.studio ? Lang.koEn("카메라 1–5 촬영 중…", "Shooting…") : Lang.koEn("CAM 1–5 촬영 중…", "Shooting…"))
                   : (controls.studio ? Lang.koEn("✦ 이 세트에서 카메라 1–5 촬영", "✦ Shoot cameras 1–5 in this set")
                                      : Lang.koEn("✦ 이 세트에서 CAM 1–5 촬영", "✦ Shoot CAM 1–5 in this set"))
            enabled: controls.model.canShoot
            onClicked: controls.model.shoot()
        }

        ProgressLine { visible: controls.model.busy || controls.model.inProgress }

        AppText {
            objectName: "drama-status"
            Layout.fillWidth: true
            visible: text !== ""
            text: controls.model.status
            color: Glam.lilac
            font.pixelSize: Theme.sizes.text(14)
        }

        AppText {
            objectName: "drama-earlier-results"
            Layout.fillWidth: true
            visible: text !== ""
            text: controls.model.earlierResults
            color: Glam.lilac
            font.pixelSize: Theme.sizes.text(13)
        }
    }

    Card {
        heading: Lang.koEn("PTZ 연출 · 영상 제작 · 저장", "PTZ DIRECTING · FILM · SAVE")

        CorvelButton {
            objectName: controls.studio ? "drama-pc-sample-ptz" : "drama-sample-ptz"
            Layout.fillWidth: true
            variant: ButtonVariant.Outlined
            iconName: "videocam"
            text: controls.studio ? Lang.koEn("샘플 세트로 PTZ 콘솔 · 카메라 " + controls.cam, "Sample PTZ console · camera " + controls.cam)
                                  : Lang.koEn("샘플 세트로 PTZ 콘솔 미리보기", "Preview PTZ Console with Sample")
            onClicked: controls.studio ? controls.model.pcSamplePtz() : controls.model.samplePtz()
        }

        CorvelButton {
            objectName: "drama-my-ptz"
            Layout.fillWidth: true
            visible: controls.model.hasJob
            enabled: controls.model.hasStills
            iconName: "switch_video"
            text: controls.studio ? Lang.koEn("내 스틸로 PTZ 연출하기", "Direct my stills with PTZ")
                                  : Lang.koEn("내 스틸로 PTZ 연출하기", "Direct My Stills with PTZ")
            onClicked: controls.studio ? controls.model.pcPtz(controls.cam) : controls.model.myPtz()
        }

        CorvelButton {
            objectName: "drama-film"
            Layout.fillWidth: true
            visible: controls.model.hasJob
            enabled: controls.model.canFilm
            variant: ButtonVariant.Outlined
            iconName: "movie"
            text: controls.studio ? Lang.koEn("선택한 카메라 " + controls.cam + " 영상 만들기", "Film selected camera " + controls.cam)
                                  : Lang.koEn("선택한 CAM " + controls.cam + " 영상 만들기", "Film Selected CAM " + controls.cam)
            onClicked: controls.model.film()
        }

        ScreenHost {
            visible: controls.model.hasJob && screen !== null
            screen: controls.model.saveButton
            Layout.fillWidth: true
        }
    }

    GlamRetentionNotice { Layout.fillWidth: true }
}
