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
          ("전체 화면 재생", "영상을 불러오지 못했습니다.", "다시 시도", "돌아가기 메뉴", "이전 영상", "다음 영상", "갤러리",
           "이전 화면")),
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
           "동영상 만들기", "로그인 후 영상 제작권을 확인할 수 있습니다.", "나의 템플릿 영상", "{text} · {n}초", "{n}초",
           "핑크 무대와 매거진 속 나", "코르벨에 도착한 첫날의 나", "네온 거리 위의 패션 퍼포먼스", "템플릿 샘플 보기",
           "PINK DEBUT 템플릿 샘플 보기", "MY ARRIVAL 템플릿 샘플 보기", "STREET ICON 템플릿 샘플 보기",
           "{text} 템플릿 샘플 보기", "{text} 템플릿", "영상에 사용할 이미지")),
    Keeps("the camera film panel shows its own texts in Korean as written; only its step guides are pairs",
          ("CameraVideoPanel.qml",),
          ("CAM {n} · 동영상 촬영", "기본 동작", "커버댄스", "Orbit 무빙", "따라 할 동작 영상 선택", "동작 영상 선택됨", "10초",
           "15초", "영상 엔진", "자동", "Google 영상", "동영상 만들기", "촬영 요청 중…",
           "루미 · 카메라 이미지가 완성되면 이 앵글로 촬영할 수 있어요.", "루미 · 이 앵글로 촬영해 보세요. 영상은 보관함에 하루 동안 보관돼요.",
           "CAM {n} · {n}초 · {text}", "루미 · 촬영을 완료하지 못했어요.", "촬영 상태 확인", "루미 · {text}")),
    Keeps("a camera picker's cell shows its texts as written, in Korean, whatever the language",
          ("CameraPreviewCell.qml",),
          ("로그인 후 카메라를 선택해 주세요.", "카메라 이미지를 불러오지 못했습니다.", "카메라 생성 결과를 확인해 주세요.",
           "루미 · {text} 이미지를 만들고 있어요 · {n}초")),
    Keeps("the public-studio layout shows its texts as written", ("PublicStudioLayout.qml",),
          ("전체 보기", "정면", "좌측", "우측", "후면 부감", "정면 로우샷", "CAM 1 · 정면", "CAM 2 · 좌측", "CAM 3 · 우측",
           "CAM 4 · 후면 부감", "CAM 5 · 정면 로우샷", "CAM 1 정면", "CAM 2 좌측", "CAM 3 우측", "CAM 4 후면 부감",
           "CAM 5 정면 로우샷")),
    Keeps("the public studio's enlarged view keeps its title as written", ("CameraZoomDialog.qml",), ("공개 스튜디오",)),
    Keeps("the video remake page shows its fixed texts and messages in Korean, all but its title and draft button",
          ("VideoRemakePage.qml",),
          ("내 영상을 아이돌 필름으로", "내 영상을 넣고, 랜딩페이지의 세 가지 버전 중 하나를 고르세요.", "내 영상 선택",
           "영상 바꾸기", "영상 준비 중…", "원본 보기", "샘플 보기", "{text} 샘플 보기", "이 버전으로 만들기",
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
    Keeps("the fashion image templates' titles are shown as written in every language, wherever they show", (),
          ("라벤더 스튜디오의 스타베일", "라일락 스튜디오의 스트리트 패션", "민트 카디건과 환한 웃음", "민트 트랙재킷과 댄스 스텝",
           "민트빛 Y2K 아이돌 댄스", "복숭아빛 하트의 스타베일", "분홍 후디와 꿀빛 단발의 환한 미소", "스타베일, 레트로 팝 댄스",
           "아이스 블루 Y2K 스타베일", "아케이드 속 반짝이는 아이돌 룩", "청량한 점프의 Y2K 스타베일", "파스텔 블루 스튜디오의 산뜻한 미소",
           "파스텔 속 스타베일", "핑크 재킷의 허니 블론드 패션", "핑크 크롬 스타베일", "햇살 테라스에서 돌아보는 옐로 재킷",
           "햇살 테라스에서 웃는 스타베일", "허니 블론드의 아이스 블루 윙크", "화이트 봄버, 올리브 카고 스타일",
           "화이트 스튜디오의 경쾌한 스트리트 룩", "골드 스테이지 · 레드 재킷", "파스텔 세탁소의 와이드 카고 룩", "농구 코트의 윙크 아이돌",
           "헤드폰을 쓴 아이돌 카고 룩", "민트 스튜디오의 아이돌 패션", "꽃시장 속 데이지 향기, 스타베일", "복고 버스정류장의 아이돌 룩",
           "서점의 놀란 아이돌 패션", "운하 다리의 스타베일 패션", "오렌지 스튜디오 아이돌의 장난스런 스텝", "딸기 접시를 든 스트리트 아이돌",
           "포토부스 앞 장난스러운 아이돌 패션", "탬버린 든 아이돌, 연습실 패션", "빗속 카페의 아이돌 패션", "핑크 스튜디오 아이돌 패션",
           "스케이트숍에서 윙크하는 아이돌", "정원 피크닉 아이돌 패션", "네온 아케이드 속 아이돌 패션", "햇살 속 리본과 루프톱 아이돌",
           "비닐 라운지의 블랙 카고 아이돌", "노을빛 스타베일 패션")),
    Keeps("the beauty landing's rail numbers each template by its title as written", ("IdolThumbnailRail.qml",),
          ("{n}. {text}",)),
    Keeps("the welcome-pass banner's texts are Korean only, in every language", ("WelcomePassView.qml",),
          ("가입 선물 · 무료 영상 1편 (최대 12초)", "무료 영상 제작 중 · 기존 작업 결과를 확인해 주세요.",
           "가입 선물 사용 완료 · 완성된 영상을 확인해 주세요.", "무료 제작권을 확인하지 못했습니다.", "무료 제작권 확인 중…", "다시 확인")),
    Keeps("the film screen's cards, activity line and finished film show their texts as written, all but their action "
          "buttons and guides",
          ("FilmScreen.qml", "CompletedFilmPreview.qml", "ActivityView.qml", "ConnectionCard.qml", "FilmJobCard.qml"),
          ("영상이 완성됐습니다", "완성 영상 미리보기를 불러오는 중…", "미리보기 다시 불러오기", "완성 영상 재생",
           "응답을 기다리고 있습니다. 중복 요청은 보내지 않습니다.", "아래는 마지막으로 확인한 작업입니다. 최신 상태는 다시 조회해 주세요.",
           "이 설치본의 서버 주소 설정을 확인해야 합니다.", "연결 확인은 영상 생성 요청을 보내지 않습니다.",
           "완료되면 영상 미리보기가 나타납니다.", "MY FILMS에 저장", "진행 상태 확인", "영상 제작 준비 중", "작업 처리 중",
           "로그인 및 서버 연결 확인 중", "계정으로 로그인한 뒤 서버 작업을 확인하세요.", "제작 준비 완료", "연결 확인 중…",
           "로그인하고 연결", "서버 연결 확인", "나의 참고 영상", "선택한 영상 · {text}", "원본 영상 선택 또는 변경", "내 사진",
           "원본 영상 선택", "원본 영상 준비됨", "눌러서 다른 영상으로 바꿀 수 있습니다.", "영상 변경", "사진 변경", "영상 제목 (선택)",
           "비워두면 선택한 영상의 제목을 사용합니다", "6초", "10초", "12초", "영상 이용 권한 및 AI 가공에 동의합니다.",
           "새 템플릿 서버 적용이 필요합니다. 연결을 다시 확인해 주세요.", "연결 확인",
           "선택한 템플릿을 연결하려면 서버 업데이트 후 연결을 다시 확인해 주세요.",
           "이전 요청이 남아 있습니다. 먼저 상태를 확인해 주세요. 선택한 영상과 다른 요청은 자동으로 재전송하지 않습니다.",
           "이전 요청 상태 확인",
           "최근 영상만 보기", "지난 영상 모두 보기 · {n}개")),
    Keeps("the studio's saving notice reads as written in every language", (), ("MY FILMS에 저장했습니다.",)),
    Keeps("the AI studio task page shows every text that it does not translate as written",
          ("TaskPage.qml", "TaskJobCard.qml"),
          ("본인 사진과 연출 방향으로 움직이는 클립을 만드세요.", "저장한 영상 · MiniMax로 다시 만들기", "마지막 조회 · {text}",
           "최신 작업 상태를 가져오는 중…", "이 스타일 선택", "연습 코칭 보기 · 선택 사항")),
    Keeps("the makeover's result shows its texts in Korean in every language",
          ("MakeoverResult.qml", "IdentityMakeoverPage.qml"),
          ("비포 · 애프터", "비교선을 좌우로 움직여 변화를 확인하세요.", "원본", "완성", "와이퍼로 비교", "이 모습 사용하기",
           "이미지를 변환하고 있어요. 완료 후 전후 모습을 비교해 주세요.",
           "요청 결과 확인이 필요합니다. 중복 생성하지 않고 기존 요청을 보존했습니다.")),
    Keeps("the beauty studio shows its headings, hints, check boxes, usage choices and notice buttons in Korean in "
          "every language", ("BeautyStudioPage.qml", "StudioSetUp.qml"),
          ("회원가입 · 로그인", "이전 화면으로", "마음에 드는 나부터, 영상으로.", "1. 나의 메이크업 설문", "나의 설문 결과",
           "직접 선택해 주세요", "2. 제작 전에 확인해 주세요", "맞춤 메이크업의 순서와 도구, 예상 표현을 확인했습니다.", "3. 이용 방식 선택",
           "데이터 활용에 동의하고 무료 제작", "결제 확인 후 제작됩니다. 현재 결제 화면 연결 준비 중입니다.", "본인 사진이며 AI 가공에 동의합니다.",
           "서버 확인 무료 제작", "유료 제작 · 가격 설정 준비 중", "기준 설문 결과: {text}")),
    Keeps("the mood gallery's heading reads as written in every language", ("StudioLookGallery.qml",),
          ("어떤 순간의 내가 좋을까요?",)),
    Keeps("the mood reference sheet's note reads as written", ("MoodReferenceSheet.qml",),
          ("분위기 참고용 이미지입니다. 내 사진과 선택한 분위기로 나만의 룩을 만들어요.",)),
    Keeps("the style selection's sign-in button reads so in every language", ("StyleColumnPage.qml",), ("로그인",)),
    Keeps("the photo selection's guide box shows a refusal as the page words it, untranslated", ("StyleGuideBox.qml",),
          ("{text}",)),
    Keeps("the sample film page shows its error texts and its button as written, in Korean",
          ("FilmStudioVideoPage.qml",),
          ("샘플 영상을 열지 못했습니다. 다시 재생해 주세요.", "샘플 재생이 멈췄습니다. 다시 재생해 주세요.", "다시 열기")),
    Keeps("the playlist's player controls read as written in every language", ("PlaylistBottomBar.qml",),
          ("재생 위치", "일시정지", "재생", "정지", "이 스타일로 만들기")),
]


def kept(text, documents=()):
    """The entry that keeps `text` as written when it is drawn inside `documents`, if any."""
    return next((entry for entry in KEPT if entry.covers(text, documents)), None)


def is_korean(text):
    return bool(HANGUL.search(text))
