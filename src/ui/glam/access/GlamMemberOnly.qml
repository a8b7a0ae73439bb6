import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Makes its one child, at the gate's size, for a member only. A guest gets an invitation to sign in,
// under a top bar of its own with `asPage`.
MemberGate {
    id: gate

    default property Component child
    property bool asPage: false
    // The child, once it exists.
    readonly property Item item: member ? shown.item as Item : null

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Loader {
        id: shown
        anchors.fill: parent
        focus: true
        sourceComponent: gate.member ? gate.child : gate.guest ? guestView : null
    }

    Component {
        id: guestView

        GlamBackdrop {
            objectName: "glam-member-only"
            implicitWidth: 460
            implicitHeight: panel.implicitHeight + 40
            Theme.name: "glam"

            GlamAppBar { id: bar; visible: gate.asPage; title: "MEMBERS ONLY" }

            ScrollColumn {
                anchors.fill: parent
                anchors.topMargin: gate.asPage ? bar.height : 0
                maximumWidth: 420
                horizontalPadding: 20
                verticalPadding: Math.max(20, Math.floor((height - panel.implicitHeight) / 2))

                GlamHoloPanel {
                    id: panel
                    seed: 17
                    padding: 26

                    ColumnLayout {
                        width: parent.width
                        spacing: 12

                        GlamOrb { Layout.alignment: Qt.AlignHCenter; iconName: "lock"; size: 52; gold: true }

                        GlamGoldText {
                            Layout.fillWidth: true
                            text: Lang.koEn("회원 전용 원본", "Members-only originals")
                            italic: true
                            horizontalAlignment: Text.AlignHCenter
                        }

                        AppText {
                            Layout.fillWidth: true
                            text: Lang.koEn("썸네일은 누구나 볼 수 있어요.\n원본 이미지·영상은 회원 로그인 후 볼 수 있어요.",
                                            "Anyone can browse the thumbnails.\n"
                                            + "Sign in to see the original images and videos.")
                            color: Glam.lilac
                            horizontalAlignment: Text.AlignHCenter
                        }

                        GlamJellyButton {
                            objectName: "glam-member-login"
                            Layout.topMargin: 8
                            label: Lang.koEn("가입 · 로그인", "Sign up · Sign in")
                            onClicked: gate.signIn()
                        }
                    }
                }
            }
        }
    }
}
