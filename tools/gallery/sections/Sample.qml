pragma Singleton
import QtQuick
import Starvale.Ui

// Sample texts in three scripts.
QtObject {
    readonly property string action: pick("나만의 필름 만들기", "Create my film", "मेरी फ़िल्म बनाएँ")
    readonly property string word: pick("메이크업", "Makeup", "मेकअप")
    readonly property string title: pick("나의 첫 아이돌 모먼트", "My first idol moment", "मेरा पहला आइडल पल")
    readonly property string problem: pick("다시 확인해 주세요.", "Please check this again.", "कृपया फिर से जाँचें।")
    readonly property string sentence: pick(
        "설문으로 찾는 나의 스타일, 메이크업에서 나만의 필름까지 한 장의 사진으로 시작해 보세요. ✨",
        "Find your style with a survey and go from makeup to a film of your own, all from one photo. ✨",
        "सर्वे से अपनी शैली खोजिए और एक ही तस्वीर से मेकअप से लेकर अपनी फ़िल्म तक पहुँचिए। ✨")

    function pick(ko, en, hi) {
        return Lang.code === "hi" ? hi : Lang.code === "ko" ? ko : en
    }
}
