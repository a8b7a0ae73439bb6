import QtQuick
import Starvale.Ui

// Vuv on how long the service keeps a member's media and what saving costs.
GuideSpeechCard {
    property bool showRetention: true

    objectName: "glam-retention-notice"
    character: GuideCharacter.Vuv
    portraitSize: 38
    title: "VUV"
    color: Glam.panel
    border.color: Glam.border
    lines: [
        Lang.koEn("제작에 쓴 사진·영상과 결과는 24시간 보관 후 자동 삭제돼요.",
                  "Photos, videos and results you use are kept for 24 hours, then deleted automatically."),
        Lang.koEn("썸네일·재생은 무료, 기기 저장은 첫 1회 무료 · 이후 포인트가 차감돼요.",
                  "Thumbnails and playback are free. Saving to your device is free the first time, then uses points."),
        Lang.koEn("다운로드한 디지털 콘텐츠는 청약철회가 제한돼요.", "Downloaded digital content cannot be withdrawn.")
    ].slice(showRetention ? 0 : 1).map(line => "· " + line)
}
