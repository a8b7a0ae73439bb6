"""The Korean texts that a screen in another language still shows, each as its screen keeps it and why.

Every other Korean text that a member sees or hears on a screen in another language is a fault: it needs its
translation (`tr`), its English beside it (a pair), or a place in this list.

A text is written as it is shown; "{n}" stands for a number and "{text}" for a value that the service or the member
gives. `within` names the QML documents that show the texts: a drawn text counts as kept only when it is drawn
inside one of them, and a text that a reader hears when the page shows one of them. A reader hears a control as it
draws it, so a kept text drawn or heard translated inside them is a fault as well. An empty `within` keeps a text
wherever it shows.
"""
import re
from dataclasses import dataclass, field

HANGUL = re.compile("[가-힣ㄱ-ㆎ]")
PLACES = {re.escape("{n}"): "[0-9]+", re.escape("{text}"): ".+"}


def stem(document):
    """A document's name as "Page.qml", or as a type of its module, "Module.Page", names the page: "Page"."""
    return document.removesuffix(".qml").rsplit(".", 1)[-1]


@dataclass(frozen=True)
class Keeps:
    why: str
    within: tuple
    texts: tuple
    patterns: tuple = field(init=False, repr=False, compare=False)

    def __post_init__(self):
        def pattern(text):
            escaped = re.escape(text)
            for place, wanted in PLACES.items():
                escaped = escaped.replace(place, wanted)
            return re.compile(escaped, re.S)

        object.__setattr__(self, "patterns", tuple(pattern(text) for text in self.texts))

    def shows_inside(self, documents):
        return not self.within or bool({stem(name) for name in self.within} & {stem(name) for name in documents})

    def written(self):
        """The texts that hold no value."""
        return [text for text in self.texts if not any(place in text for place in ("{n}", "{text}"))]

    def covers(self, text, documents):
        return self.shows_inside(documents) and any(pattern.fullmatch(text) for pattern in self.patterns)


KEPT = [
    Keeps("each language is named in its own tongue", (), ("한국어",)),
    Keeps("the Home and Back buttons over every pushed page read so in every language",
          ("PcSubpageHomeOverlay.qml",), ("홈", "뒤로가기")),
    Keeps("the photo-to-film view shows its camera labels as they stand", ("PcPhotoToFilmView.qml",),
          ("CAM 1 · 클로즈업", "CAM 3 · 타이트", "CAM 4 · 전신", "CAM 5 · 로우", "CAM 1 · 클로즈업 · {text}",
           "CAM 3 · 타이트 · {text}", "CAM 4 · 전신 · {text}", "CAM 5 · 로우 · {text}")),
    Keeps("the video frame and the playlist show their own texts as written in every language",
          ("CorvelVideoFrame.qml", "VideoError.qml", "PlaylistTopBar.qml", "CorvelVideoPlaylistPage.qml"),
          ("전체 화면 재생", "영상을 불러오지 못했습니다.", "다시 시도", "돌아가기 메뉴", "갤러리")),
    Keeps("the lookbook's link to its whole gallery reads so in every language", (), ("전체 갤러리 · {n} FILMS",)),
    Keeps("the media archive shows its headings, labels and counts as written", ("MediaArchivePage.qml",),
          ("전체 갤러리", "제작 템플릿 3종")),
    Keeps("the film screen shows its texts as written in every language, all but its action buttons and page "
          "guides", ("FilmScreen.qml",),
          ("GLIMRA · 메이크업 영상 제작", "사진 한 장, 나만의 아이돌 필름.", "내 영상, 나만의 아이돌 필름.",
           "키워드를 입력하면 스타일과 움직임, 타이포그래피를 함께 연출합니다.",
           "선택한 버전의 장면 전환과 스타일로 MiniMax가 자동 제작합니다.",
           "선택한 영상의 의상, 장신구, 조명과 장면 흐름을 기준으로 제작합니다.", "내 사진 선택",
           "이 영역을 눌러 사진을 선택하세요.", "내 사진 선택 또는 변경", "자막용 키워드", "예: MY DEBUT · 나의 첫 무대",
           "영상 길이 · {n}초", "영상 길이", "{n}초", "사진 이용 권한 및 AI 가공에 동의합니다.",
           "등장 인물의 동의를 확보했으며, 서버·AI 제공업체 전송과 외형이 달라질 수 있는 영상 생성에 동의합니다.")),
    Keeps("a film template's page shows its action as written", ("FilmTemplatePreview.qml",), ("내 사진으로 만들기",)),
    Keeps("the makeover page shows all its fixed texts in Korean in every language", ("IdentityMakeoverPage.qml",),
          ("아름다운 내 모습", "사진의 얼굴 특징과 분위기에 맞춰 헤어·메이크업·의상·배경을 정합니다. 원본은 보존합니다.",
           "내 원본 사진", "내 사진을 AI 스타일 분석과 이미지 변환에 사용하는 데 동의합니다.", "이미지 변환 시작",
           "변화 GIF · 샘플", "개인 GIF는 별도 유료 기능으로 준비 중입니다. 자동 생성·차감되지 않습니다.",
           "영상 길이와 관계없이 제작 요청 1건당 180P입니다. 이미지 변환 화면에서는 포인트를 차감하지 않습니다.")),
    Keeps("the makeover page shows a failure's message as the failure carries it: opened without a photo, it finds "
          "none to read", ("IdentityMakeoverPage.qml",), ("파일을 읽거나 저장하지 못했습니다.",)),
    Keeps("the theater template page shows every text that is not a Korean and English pair exactly as written",
          ("TheaterFilmForm.qml", "TemplateFilmResultPage.qml"),
          ("1. 영상에 사용할 이미지", "2. 템플릿 선택", "사진 업로드", "사진 촬영", "영상에 넣을 문구",
           "글리치 효과로 등장하는 타이틀", "5초", "10초", "15초", "사용 권한이 있는 사진이며 AI 영상 제작에 동의합니다.",
           "동영상 만들기", "로그인 후 영상 제작권을 확인할 수 있습니다.", "나의 템플릿 영상", "{text} · {n}초", "{n}초")),
    Keeps("the camera film panel shows its own texts in Korean as written; only its step guides are pairs",
          ("CameraVideoPanel.qml",),
          ("CAM {n} · 동영상 촬영", "10초", "15초", "영상 엔진", "동영상 만들기",
           "루미 · 카메라 이미지가 완성되면 이 앵글로 촬영할 수 있어요.", "루미 · 이 앵글로 촬영해 보세요. 영상은 보관함에 하루 동안 보관돼요.")),
    Keeps("a camera picker's cell shows its texts as written, in Korean, whatever the language",
          ("CameraPreviewCell.qml",),
          ("로그인 후 카메라를 선택해 주세요.", "카메라 이미지를 불러오지 못했습니다.", "카메라 생성 결과를 확인해 주세요.",
           "루미 · {text} 이미지를 만들고 있어요 · {n}초")),
    Keeps("the public-studio layout shows its texts as written", ("PublicStudioLayout.qml",), ("전체 보기",)),
    Keeps("the video remake page shows its fixed texts and messages in Korean, all but its title and draft button",
          ("VideoRemakePage.qml",),
          ("내 영상을 아이돌 필름으로", "내 영상을 넣고, 랜딩페이지의 세 가지 버전 중 하나를 고르세요.", "내 영상 선택",
           "영상 바꾸기", "영상 준비 중…", "샘플 보기", "이 버전으로 만들기",
           "선택한 원본과 샘플을 MiniMax에 전달해 새 영상을 제작합니다. 원본의 얼굴·동작이 결과에서 달라질 수 있습니다.")),
    Keeps("the scene review shows its consent box as written", ("SceneReviewPage.qml",),
          ("내 영상 분석에 동의", "선택한 영상을 Google AI로 전송합니다.")),
    Keeps("a practice scene's title is the session's, shown as the session names it; the pages read one that names "
          "it so", ("SceneReviewPage.qml", "CoachingFlowPage.qml"), ("첫 무대",)),
    Keeps("the photo consultation card shows its texts as written", ("ImageConsultationCard.qml",),
          ("루미의 촬영 노트",)),
    Keeps("the selected result shows its own messages as written (Korean); its other lines are pairs",
          ("SelectedImageResult.qml",),
          ("결과를 준비하지 못했어요. 아래 버튼으로 다시 시도해 주세요.", "이미지를 저장했어요. 원하면 ‘영상’으로 이어가세요.",
           "저장을 취소했어요. ‘저장’으로 다시 저장할 수 있어요.")),
    Keeps("the selected result's film choices and their note read as written (Korean) in every language",
          ("FilmChoiceSheet.qml",),
          ("3개 템플릿 중 선택", "메이크업 (글림라)", "생성된 동영상은 서버에 하루 동안 보관됩니다.")),
    Keeps("the quick studio shows its own texts as written, all but its guides", ("QuickStudioPage.qml",),
          ("나의 분위기를\n한 장에.", "내 결과 · 저장한 사진 다시보기", "내 결과 · 다시보기", "다시 연결", "내 사진",
           "원하는 디테일이 있나요? (선택)", "사진으로 바로 영상", "이미지 먼저 만들기")),
]


def kept(text, documents=()):
    """The entry that keeps `text` as written when it is drawn inside `documents`, if any."""
    return next((entry for entry in KEPT if entry.covers(text, documents)), None)


def is_korean(text):
    return bool(HANGUL.search(text))
