"""The names that some controls are given for a reader, which hold over the rule that a control is named by the
first word that it draws: a position before a title, a camera's number before its name, a title alone.

A row names the page (a row of tools/bench/screens.py) that shows the control, the control's key and the name
that a reader hears, as a Korean screen has it. In a key or a name, "{n}" stands for a number, "{text}" for any
value and "{drawn}" for one of the texts that the control draws, whole. On a screen in another language each
written piece of the name is translated as the program translates it, or, for a Korean and English pair, is its
`english`. A row whose page shows none of its controls is a fault too, so that the table stays true. Two
controls that share a name are told apart by their descriptions where the table gives the name of one of them.
A control is found by where it is drawn, so a turned card (the Beauty landing's heroes) has no row.
"""
import re
from dataclasses import dataclass

PLACES = re.compile(r"(\{n\}|\{text\}|\{drawn\})")
# Any page: what shows over every page, where it shows.
ANY_PAGE = "*"


@dataclass(frozen=True)
class Label:
    page: str
    key: str
    name: str
    english: str = ""

    def holds_key(self, key):
        pattern = "".join({"{n}": "[0-9]+", "{text}": ".+", "{drawn}": ".+"}.get(piece, re.escape(piece))
                          for piece in PLACES.split(self.key))
        return bool(key) and re.fullmatch(pattern, key) is not None

    def written(self, language, texts):
        """The name as the table writes it, in `language`: a Korean and English pair by its halves, else translated
        whole as the program translates it (with "%1", "%2" in its places), else piece by piece between them."""
        if language != "ko" and self.english:
            return self.english
        places = PLACES.findall(self.name)
        numbered = PLACES.sub(lambda _: "\x00", self.name)
        for index in range(len(places)):
            numbered = numbered.replace("\x00", f"%{index + 1}", 1)
        whole = texts.translate(numbered, language)
        if whole != numbered:
            return re.sub("%([0-9])", lambda found: places[int(found[1]) - 1], whole)
        return "".join(piece if PLACES.fullmatch(piece) or not piece.strip()
                       else piece.replace(piece.strip(), texts.translate(piece.strip(), language))
                       for piece in PLACES.split(self.name))

    def wanted(self, language, texts, drawn):
        """The name as a pattern, in `language`, for a control that draws `drawn`."""
        words = "|".join(re.escape(" ".join(text.split())) for text in drawn if text.strip()) or "(?!)"
        return "".join({"{n}": "[0-9]+", "{text}": ".+", "{drawn}": f"(?:{words})"}.get(piece) or re.escape(piece)
                       for piece in PLACES.split(self.written(language, texts)) if piece)


LABELS = [
    # The open studio's markers and the legend areas under the picture carry the same name.
    Label("Open studio", "public-diagram-{n}", "CAM {n} {text}"),
    Label("Open studio", "public-map-{n}", "CAM {n} {text}"),
    Label("Open studio", "public-legend-{n}", "CAM {n} {text}"),
    Label("Open studio", "public-sample-{n}", "공개 스튜디오 샘플 {n}"),
    # The Beauty landing's rail: the position, ". " and the title.
    Label("Beauty landing", "stage-thumbnail-{text}", "{drawn}. {drawn}"),
    # The theater's template cards are named by the title alone; their description tells them from a film of
    # the same title.
    Label("Template films", "template-choice-{text}", "{drawn}"),
    Label("Film templates", "template-choice-{text}", "{drawn}"),
    Label("GLIMRA hub", "cam-setting-{n}", "CAM {n} {text}"),
    Label("Film screen", "film-source", "내 사진 선택 또는 변경"),
    Label("Makeup detail", "makeup-detail-{text}", "MAKE UP {drawn}"),
    Label(ANY_PAGE, "glam-guide-call", "안내 부르기", english="Call a guide"),
]


def labels_of(page):
    return [label for label in LABELS if label.page in (page, ANY_PAGE)]


def given(page, key):
    """The row that names the control of `key` on `page`, if any."""
    return next((label for label in labels_of(page) if label.holds_key(key)), None)
