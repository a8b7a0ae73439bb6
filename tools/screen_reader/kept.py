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
           "템플릿 샘플 보기 · {text}", "{text} 템플릿", "영상에 사용할 이미지")),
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
    Keeps("the photo consultation card asks its coaches' questions and shows their answers and replies as written",
          ("ImageConsultationCard.qml",),
          ("아린 베일 · 비주얼 디렉션", "어떤 화보 분위기에 마음이 끌리세요?", "맑고 자연스럽게", "우아하고 영화처럼", "대담하고 선명하게",
           "좋아요! 고른 분위기를 색감과 조명 방향에 담을게요.", "소하 문 · 이야기와 표정", "사진 속에서 어떤 감정을 표현하고 싶으세요?", "편안한 미소", "차분하고 깊은 눈빛",
           "당당하고 생기 있게", "표정이 정해졌네요. 과장하지 않고 자연스럽게 표현하도록 전달할게요.", "리아 서 · 카메라와 포즈", "이번 작품은 어떤 시선으로 담아볼까요?",
           "정면 클로즈업", "살짝 돌아선 45도", "정면 부감샷", "구도까지 준비됐어요! 이제 코치가 선택한 사진과 답변을 함께 살펴볼 차례예요.", "분위기 · {text}",
           "표정 · {text}", "구도 · {text}", "답변을 저장하지 못했어요. 다시 선택해 주세요.")),
    Keeps("the quick studio shows the rest of its own texts as written too: its titles, choices, terms, results and voice",
          ("QuickStudioPage.qml", "ResultFilmSheet.qml"),
          ("사진 한 장으로,\n새로운 나를.", "사진 속 나의 룩", "이 룩으로,\n나의 콘셉트 필름.", "이어서 만들어 볼까요?", "계정을 연결하면 내 제작 기록으로 돌아옵니다.",
           "이미지를 불러오고 있어요.", "이미지를 다시 불러와 주세요.", "자연스럽게", "화보처럼", "판타지 아이돌", "예: 로즈 톤, 은은한 눈매, 촉촉한 립",
           "이 룩 따라 하기 · 기초부터 마무리까지", "표현 방식과 메이크업 안내를 확인했어요.", "내 사진이거나 사용 허락을 받은 사진이에요.", "제작 방식 선택",
           "{text} 보관 기간: {n}일.", "기록 활용에 동의하고 무료로 제작하기", "동의하지 않는 유료 제작은 현재 준비 중입니다.", "이전에 완성한 결과",
           "원본과 결과를 불러오면 같은 화면에서 비교할 수 있어요.", "사진 다시 불러오기", "나의 첫 모습 · 다음 단계", "원본과 결과를 이 기기의 내 결과에 보관했어요.",
           "사진 보관 상태를 확인해 주세요.", "저장 완료", "내 결과에 저장", "다시보기 · 내보내기", "필름이 준비됐어요.", "저장 완료 · 다시보기·내보내기",
           "내 결과에서 저장 상태 확인", "업로드한 원본", "다음 이미지에 반영할 방향", "더 상큼하게", "더 화려하게", "더 자연스럽게", "다른 느낌", "목소리까지, 나답게.",
           "10초 녹화하거나 녹음 파일을 선택하세요. 하단 제작 메뉴에서 시작할 수 있어요.", "내 음성을 영상에 넣는 데 동의해요.", "내 음성이 준비됐어요.", "한 가지만 바꿔볼까요?",
           "선택한 결과로 영상 준비", "영상 종류·길이·비용 확인 후에만 제작합니다.", "메이크업 과정 영상", "전용 엔진·견적 확인 중")),
    Keeps("the quick studio's production menu reads as written, all but the entry that waits for its cost",
          ("StudioBar.qml", "QuickStudioPage.qml"),
          ("제작 메뉴", "내 결과 · 다시보기", "사진 바꾸기", "이전 제작 {text}", "진단 내용 복사", "완성 영상 먼저 보기", "{text} 편집", "10초 녹화하기",
           "녹음 파일 선택", "영상에 내 목소리 넣기", "내 목소리 넣기 · 동의 확인", "새로운 룩 시작하기")),
    Keeps("the media archive's top bar and its coach chooser read as written",
          ("MediaArchivePage.qml", "ArchiveFieldChoiceSheet.qml"),
          ("강사 선택", "룩북 새로고침")),
    Keeps("the scene picker shows its texts as written: its questions, answers, scenes, settings and buttons",
          ("ScenePickerPage.qml",),
          ("선택했어요", "지금 더 해보고 싶은 쪽을 골라주세요.", "연습 예문 · 2개 중 하나", "어느 장면부터 해볼까요?", "내가 고른 관심", "촬영 설정 (선택)", "분위기",
           "구도", "자연스럽게", "차분하게", "선명하게", "얼굴 중심", "상반신", "전신", "이전", "다음", "예문 고르기", "이 예문으로 시작", "저장 중…",
           "답변을 저장하지 못했습니다. 다시 선택해 주세요.", "선택을 저장하지 못했습니다. 다시 시도해 주세요.", "아이돌의 어떤 순간에 더 끌리세요?",
           "예능에 나온다면 어떤 장면을 해보고 싶으세요?", "내 모습을 새롭게 보여준다면, 먼저 시도하고 싶은 것은?", "무대에 서는 순간", "춤이나 노래로 나만의 무대를 만들어보고 싶어요.",
           "카메라에 잡히는 순간", "표정과 포즈로 시선을 끄는 장면을 찍어보고 싶어요.", "토크·리액션", "재치 있는 한마디와 리액션으로 분위기를 살려보고 싶어요.", "상황극·챌린지",
           "짧은 상황극이나 챌린지로 색다른 모습을 보여주고 싶어요.", "헤어·메이크업", "헤어와 메이크업으로 나에게 어울리는 분위기를 찾아보고 싶어요.", "의상·포즈",
           "의상과 포즈를 바꿔 사진 속 내 매력을 찾아보고 싶어요.", "아이돌 · 춤이나 노래로 나만의 무대를 만들어보고 싶어요.",
           "아이돌 · 표정과 포즈로 시선을 끄는 장면을 찍어보고 싶어요.", "예능 · 재치 있는 한마디와 리액션으로 분위기를 살려보고 싶어요.",
           "예능 · 짧은 상황극이나 챌린지로 색다른 모습을 보여주고 싶어요.", "외모·스타일 · 헤어와 메이크업으로 나에게 어울리는 분위기를 찾아보고 싶어요.",
           "외모·스타일 · 의상과 포즈를 바꿔 사진 속 내 매력을 찾아보고 싶어요.", "아이돌 · {n} / 3", "예능 · {n} / 3", "외모·스타일 · {n} / 3",
           "한마디 자기소개", "오늘은 제가 주인공이에요.\n\n같은 한마디를 차분하게, 자신 있게 표현해보세요.", "뜻밖의 한마디",
           "잠깐만요, 방금 그 말 진심이에요?\n\n뜻밖의 말을 들은 순간, 잠깐의 쉼과 표정으로 반응해보세요.", "나만의 등장",
           "네 박 걸어오기 → 두 박 멈춤 → 두 박 포즈.\n\n카메라 앞에 등장해 한 번 멈추고, 나만의 포즈로 마무리하세요.", "표정 바꾸는 포인트",
           "작은 바운스 → 포인트 동작 → 카메라를 보고 표정 전환.\n\n편한 동작 하나에 표정만 바꿔 두 가지 느낌을 보여주세요.", "내 목소리 한 구절",
           "오늘의 나를 천천히 보여줄게요.\n\n예문을 먼저 말한 뒤, 편한 음역의 짧은 멜로디로 불러보세요.", "카메라에 건네는 말",
           "지금 이 순간, 내 목소리를 들어주세요.\n\n카메라를 향해 한마디를 건네듯, 구절 끝까지 자연스럽게 이어보세요.", "두 줄 자기소개",
           "처음 보는 나, 이름보다 장면으로 / 내 박자에 맞춰 오늘을 열어.\n\n두 줄에서 강조할 단어를 하나씩 정하고, 편한 박자로 읽어보세요.", "한마디, 두 가지 흐름",
           "잠깐, 내 차례야 / 지금부터 내 리듬이야.\n\n같은 문장을 쉼이나 강세 하나만 바꿔 두 번 표현해보세요.", "한 소절의 이야기",
           "오늘도 내 마음은 당신께 갑니다.\n\n예문을 말하듯 읽고, 전하고 싶은 단어 하나를 골라 노래해보세요.", "관객에게 첫인사",
           "반가운 마음을 한 소절에 담아요.\n\n듣는 사람에게 인사하듯, 한 소절과 마지막 시선을 함께 담아보세요.")),
    Keeps("the learner preferences offer their choices as written, in every language",
          ("CoachPreferencesPanel.qml",),
          ("선택 안 함", "18세 미만", "18~29세", "30~44세", "45~59세", "60세 이상", "편안하게", "간단히", "자세히", "처음이에요", "다시 시작해요",
           "경험이 있어요")),
    Keeps("the style recommendation cards show their texts as written",
          ("CoachingStyleRecommendations.qml",),
          ("답변에 맞춘 스타일 제안", "선택 후 내 사진과 제작 조건을 확인합니다. 자동 생성은 하지 않습니다.", "이미지를 불러오지 못했습니다.", "이 스타일 선택")),
    Keeps("the survey coaching card tells another account to reopen it as written",
          ("SurveyCoachingCard.qml",),
          ("현재 계정에서 코칭을 다시 열어 주세요.",)),
    Keeps("the scene review shows the title of the session's scene as written, as the scene picker names it",
          ("SceneReviewPage.qml",),
          ("한마디 자기소개", "뜻밖의 한마디", "나만의 등장", "표정 바꾸는 포인트", "내 목소리 한 구절", "카메라에 건네는 말",
           "두 줄 자기소개", "한마디, 두 가지 흐름", "한 소절의 이야기", "관객에게 첫인사")),
    Keeps("a coach of the older profile table shows that table's texts as they stand, in every language",
          ("OlderProfileCard.qml",),
          ("포인트 안무·동작 연결", "동작 하나를 이해하면 다음 동작이 편해집니다.", "포인트 하나를 골라 앞뒤 동작과 함께 천천히 연결합니다.",
           "빠른 완성보다 동작 사이의 연결을 소중하게 여기는 강사입니다.", "동작을 짧게 나눠 설명하고, 한 번에 한 곳만 수정합니다.",
           "박자 세기와 준비 자세 · 앞뒤 4카운트 나누기 · 동작 사이 연결점 찾기", "시선과 손끝의 연결 · 속도 변화와 표정 · 짧은 안무의 카메라 구성", "그루브·리듬",
           "자신에게 편안한 리듬부터 찾겠습니다.", "좋아하는 템포에 맞춰 작은 바운스와 체중 이동을 연결합니다.",
           "박자를 정확하게 세는 것과 음악을 편안하게 타는 감각을 함께 가르치는 강사입니다.", "흥을 강요하지 않고 회원이 고른 템포에서 시작합니다.",
           "편한 범위의 작은 바운스 · 좌우 체중 이동 · 강한 박과 약한 박 듣기", "리듬의 강약과 멈춤 · 상체와 하체의 리듬 조합 · 자신만의 그루브 변주", "힙합 기초·스텝",
           "기본기를 알면 움직임을 스스로 고를 수 있습니다.", "기본 스텝 한 가지를 작은 범위에서 나눠 연습합니다.", "힙합을 낯선 용어보다 발의 경로와 무게 이동으로 설명하는 강사입니다.",
           "용어를 쉬운 말로 풀고, 시범을 본 뒤 직접 선택하게 합니다.", "기본 스탠스 · 발의 경로와 무게 이동 · 두 가지 스텝 연결",
           "방향과 레벨 변화 · 리듬별 스텝 변형 · 짧은 프리스타일 구성", "라인·아이솔레이션", "크게 움직이기 전에 편안하게 조절하는 법을 배웁니다.",
           "어깨와 몸통을 각각 작게 움직여 차이를 확인합니다.", "움직임의 크기보다 조절과 연결을 중시하는 강사입니다.", "몸매 비교 없이 동작과 촬영 조건을 구체적으로 설명합니다.",
           "어깨와 몸통의 작은 분리 · 편한 움직임 범위 찾기 · 동작의 시작과 끝", "분리 동작 연결 · 호흡과 라인의 흐름 · 촬영 각도별 표현", "무대 동선·팀 퍼포먼스",
           "함께 보이는 장면에도 각자의 자리가 있습니다.", "두 지점 사이를 이동하며 시선과 멈춤을 맞춰 봅니다.", "개인의 동작과 함께 만드는 장면을 연결하는 강사입니다.",
           "리더형 말투를 쓰되 명령보다 이유와 합의된 순서를 제시합니다.", "출발점과 도착점 정하기 · 이동 중 시선 · 정지와 방향 전환",
           "대형 전환 · 팀의 시작과 마무리 맞추기 · 카메라를 고려한 리허설", "붐뱁·발음·라임", "좋은 전달은 자신의 말에서 시작합니다.",
           "직접 쓴 두 줄의 끝말을 표시하고 편한 속도로 읽습니다.", "말의 소리와 리듬을 차분하게 살피는 강사입니다.", "속도 경쟁보다 말이 들리는지 먼저 확인합니다.",
           "내 문장 두 줄 읽기 · 끝말과 자음의 전달 · 기본 라임 찾기", "내부 라임 구성 · 붐뱁 리듬의 여백 · 의미를 유지한 가사 수정", "플로·딜리버리",
           "같은 말도 강조하는 곳에 따라 달라집니다.", "강세와 쉼을 달리해 같은 두 줄을 녹음합니다.", "리듬 위에서 말의 흐름과 여백을 다루는 강사입니다.",
           "선택지를 두 개 정도 제시하고 회원이 표현 방향을 고르게 합니다.", "강조할 단어 선택 · 쉴 위치 표시 · 두 가지 전달 비교",
           "싱코페이션과 플로 전환 · 길이가 다른 구절 배치 · 마이크 앞 전달과 태도", "멜로딕 랩", "자신의 말투와 멜로디가 만나는 곳을 찾습니다.",
           "같은 한 구절을 말하기와 편한 멜로디로 각각 표현합니다.", "말하듯 표현하는 리듬과 가벼운 멜로디를 연결하는 강사입니다.",
           "유행어보다 명확한 설명을 쓰고, 좋아하는 표현을 먼저 듣습니다.", "말하기와 가벼운 멜로디 비교 · 편한 음역의 한 구절 · 가사와 쉼 연결",
           "랩과 멜로디 전환 · 감정별 프레이징 · 후렴과 벌스의 대비", "장면 해석·캐릭터", "정답을 흉내 내기보다 인물의 이유를 찾습니다.",
           "제공한 짧은 대사를 서로 다른 두 의도로 읽습니다.", "대사를 어떻게 말할지에 앞서 인물이 무엇을 원하는지 묻는 강사입니다.",
           "해석을 먼저 듣고 다른 선택의 효과를 구체적으로 비교합니다.", "장면의 상황과 목적 · 한 대사의 두 가지 의도 · 시선과 듣는 순간",
           "감정 변화의 연결 · 인물의 모순과 선택 · 테이크 간 표현의 일관성", "듣는 연기·생활 연기", "살아온 경험은 각자의 표현을 만드는 재료입니다.",
           "짧은 상대 대사를 듣고 한 박자 반응한 뒤 자신의 대사를 읽습니다.", "일상의 관찰과 상대의 말을 듣는 순간을 소중하게 여기는 강사입니다.",
           "성급한 해석을 피하고, 회원이 선택한 경험과 상상만 사용합니다.", "상대의 말 듣기 · 반응 전 짧은 쉼 · 생활 장면의 자연스러운 말",
           "관계와 거리감의 변화 · 말과 속마음의 차이 · 카메라 앞 작은 반응", "호흡·프레이징", "자신의 목소리로 한 구절을 편안하게 전합니다.",
           "한 구절의 쉴 위치를 표시하고 힘을 주지 않고 두 번 녹음합니다.", "목소리의 크기보다 가사 전달과 편안한 연결을 중시하는 강사입니다.",
           "목소리를 억지로 바꾸게 하지 않고 녹음에서 확인되는 점만 설명합니다.", "편한 음역에서 말하듯 읽기 · 쉴 위치 표시 · 짧은 구절 연결",
           "프레이즈의 강약 · 곡의 감정 흐름 · 마이크를 활용한 전달", "트롯·가사 전달·관객 소통", "한 소절의 이야기가 듣는 사람에게 닿도록 돕습니다.",
           "사용할 수 있는 가사를 읽고 전달할 단어 하나를 정해 편하게 노래합니다.", "가사 속 이야기를 자신의 말로 전하는 것을 출발점으로 삼는 강사입니다.",
           "정감 있는 존댓말로 안내하며 가족 호칭이나 과한 친근함을 먼저 쓰지 않습니다.", "가사의 뜻과 강조할 말 · 편한 호흡과 리듬 · 한 소절의 이야기",
           "꾸밈의 강약과 절제 · 시선과 관객에게 건네는 말 · 짧은 무대의 시작과 마무리")),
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
