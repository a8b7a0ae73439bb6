"""Tests of what the screen reader check finds of the language of a screen, on planted trees and items."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

from kept import KEPT  # noqa: E402
from rules import Texts, alike, faults, korean_faults, reading, stale_texts, translated_kept_faults, unlabelled  # noqa: E402


class Node:
    def __init__(self, role, name, rect):
        self.role, self.spoken_name, self.rect = role, name, rect
        self.states, self.place = {"enabled", "showing"}, ()

    @property
    def enabled(self):
        return True


def drawn(text, rect, *within):
    return {"text": text, "rect": list(rect), "within": list(within)}


class KoreanOnAnotherScreenTest(unittest.TestCase):
    def test_finds_each_korean_text_that_its_screen_does_not_keep(self):
        items = [
            drawn("CREATE YOUR FILM", (0, 0, 200, 20), "PageBar.qml", "FilmScreen.qml"),
            drawn("사진 한 장, 나만의 아이돌 필름.", (0, 30, 300, 20), "AppText.qml", "FilmScreen.qml"),
            # Kept on the film screen only: planted on another page it is a fault.
            drawn("사진 한 장, 나만의 아이돌 필름.", (0, 30, 300, 20), "AppText.qml", "QuickStudioPage.qml"),
            drawn("새로 심은 문구", (0, 60, 300, 20), "AppText.qml", "FilmScreen.qml"),
            drawn("CAM 5 · 로우 · STREET ICON", (0, 90, 300, 20), "AppText.qml", "PcPhotoToFilmView.qml"),
            drawn("전체 갤러리 · 12 FILMS", (0, 120, 300, 20), "CorvelButton.qml", "LookbookView.qml"),
            drawn("샘플 보기", (0, 150, 90, 20), "AppText.qml", "CorvelButton.qml", "VideoRemakePage.qml"),
        ]
        nodes = [
            Node("label", "사진 한 장, 나만의 아이돌 필름.", (0, 30, 300, 20)),
            Node("push button", "내 사진 선택 또는 변경", (0, 25, 300, 30)),  # around a kept text of its screen
            Node("push button", "My results · 저장한 사진 다시보기", (0, 200, 300, 30)),
            Node("push button", "샘플 보기 · PINK DEBUT", (0, 145, 90, 30)),  # a kept caption, its context after it
        ]
        self.assertEqual(korean_faults(nodes, items, "en"), [
            'drawn and heard in Korean: "사진 한 장, 나만의 아이돌 필름." [AppText.qml in QuickStudioPage.qml]',
            'drawn in Korean: "새로 심은 문구" [AppText.qml in FilmScreen.qml]',
            'heard in Korean: push button "My results · 저장한 사진 다시보기"',
        ])
        self.assertEqual(korean_faults(nodes, items, "ko"), [])

    def test_finds_a_kept_text_that_is_drawn_translated(self):
        texts = Texts(Path(__file__).parents[2] / "translations")
        entry = next(entry for entry in KEPT if "CorvelVideoFrame.qml" in entry.within)
        shown = texts.translate("다시 시도", "es")
        self.assertNotEqual(shown, "다시 시도")
        self.assertIn("다시 시도", entry.written())
        items = [drawn(shown, (0, 0, 90, 20), "AppText.qml", "CorvelButton.qml", "VideoError.qml"),
                 drawn(shown, (0, 40, 90, 20), "AppText.qml", "CorvelButton.qml", "ShootPage.qml")]
        self.assertEqual(translated_kept_faults(items, "es", texts), [
            f'drawn as "{shown}" [AppText.qml in CorvelButton.qml], though kept as written: "다시 시도"'])

    def test_a_name_kept_by_one_layout_stays_translated_in_its_twin(self):
        texts = Texts(Path(__file__).parents[2] / "translations")
        shown = texts.translate("CAM 1 · 정면", "en")
        self.assertNotEqual(shown, "CAM 1 · 정면")
        items = [drawn(shown, (0, 0, 120, 30), "AppText.qml", "PublicStudioLayout.qml"),
                 drawn(shown, (0, 40, 120, 30), "AppText.qml", "FiveCameraLayout.qml")]
        self.assertEqual(translated_kept_faults(items, "en", texts), [
            f'drawn as "{shown}" [AppText.qml in PublicStudioLayout.qml], though kept as written: "CAM 1 · 정면"'])
        self.assertEqual(korean_faults([], [drawn("CAM 1 · 정면", (0, 0, 120, 30), "PublicStudioLayout.qml")], "es"), [])

    def test_a_kept_text_counts_for_what_is_heard_as_for_what_is_drawn(self):
        texts = Texts(Path(__file__).parents[2] / "translations")
        home = texts.translate("홈", "en")
        items = [drawn("홈", (10, 10, 40, 20), "AppText.qml", "PcSubpageHomeOverlay.qml"),
                 drawn(home, (10, 110, 40, 20), "AppText.qml", "PcTopBar.qml")]
        nodes = [Node("push button", "홈", (0, 0, 60, 40)),  # the overlay's, heard as drawn
                 Node("push button", home, (0, 100, 60, 40))]  # another page's, translated as it should be
        self.assertEqual(korean_faults(nodes, items, "en") + translated_kept_faults(items, "en", texts, nodes), [])
        # The overlay's button heard in the member's language, as it was before its name came from what it draws.
        nodes[0] = Node("push button", home, (0, 0, 60, 40))
        self.assertEqual(translated_kept_faults(items, "en", texts, nodes),
                         [f'heard as "{home}": push button, though kept as written: "홈"'])

    def test_a_korean_name_on_another_screen_is_told_once_by_the_language_rule(self):
        texts = Texts(Path(__file__).parents[2] / "translations")
        node = Node("push button", "저장", (0, 0, 90, 30))
        self.assertEqual(faults([node], [], "en", texts), [])
        english = Node("push button", texts.english["저장"], (0, 0, 90, 30))
        self.assertEqual(faults([english], [], "ko", texts), [
            f'push button "{english.spoken_name}": named in the other language ("저장" exists)'])



def control(rect, *drawn_texts, key=""):
    return {"key": key, "type": "QQuickButton", "rect": list(rect), "enabled": True, "drawn": list(drawn_texts)}


class NameHoldsWhatIsDrawnTest(unittest.TestCase):
    def test_a_pressable_control_is_named_by_a_text_that_it_draws(self):
        texts = Texts(Path(__file__).parents[2] / "translations")
        rows = [  # role, name, what the control draws, the caption that the name leaves out
            ("push button", "샘플 보기 · PINK DEBUT", ["샘플 보기"], None),
            ("push button", "샘플 보기", ["샘플 보기"], None),
            ("push button", "나의 분위기를 한 장에. · 사진", ["나의 분위기를\n한 장에.", "사진"], None),
            ("push button", "Close", [], None),  # an icon's button draws no words; its tooltip names it
            ("text", "Email", ["someone@example.com"], None),  # a field draws what is typed in it
            ("push button", "Sample of PINK DEBUT", ["샘플 보기"], "샘플 보기"),
            ("push button", "STREET ICON · 03", ["03", "STREET ICON", "템플릿"], None),  # its title, after a number
            ("push button", "Camera home position", ["H"], None),  # a key's letter is no word to say
            ("push button", "MAKE UP SKIN", ["SKIN"], "SKIN"),
            ("check box", "Agree", ["동의합니다"], "동의합니다"),
        ]
        for role, name, drawn_texts, missing in rows:
            with self.subTest(name=name):
                found = faults([Node(role, name, (0, 0, 120, 40))], [control((0, 0, 120, 40), *drawn_texts)], "en",
                               texts)
                self.assertEqual(found, [f'{role} "{name}": leaves out what it draws, "{missing}"'] if missing else [])


class GivenLabelTest(unittest.TestCase):
    def test_a_control_whose_name_is_given_is_held_against_that_name(self):
        texts = Texts(Path(__file__).parents[2] / "translations")
        rows = [  # page, key, language, name heard, what the control draws, the name wanted where it differs
            ("Open studio", "public-legend-1", "ko", "CAM 1 정면", ["1", "정면"], None),
            ("Open studio", "public-legend-1", "ko", "정면 · CAM 1", ["1", "정면"], "CAM {n} {text}"),
            ("Open studio", "public-legend-4", "ko", "CAM 4 와이드", [], None),  # a tap area over the picture
            ("Open studio", "public-sample-0", "en", "Open studio sample 1", [], None),
            ("Open studio", "public-sample-0", "en", "공개 스튜디오 샘플 1", [], "Open studio sample {n}"),
            ("Beauty landing", "stage-thumbnail-lavender", "ko", "01. 라벤더 스튜디오의 스타베일",
             ["01", "라벤더 스튜디오의 스타베일"], None),
            ("Beauty landing", "stage-thumbnail-lavender", "ko", "라벤더 스튜디오의 스타베일 · 01",
             ["01", "라벤더 스튜디오의 스타베일"], "{drawn}. {drawn}"),
            ("Template films", "template-choice-pink-debut", "ko", "PINK DEBUT", ["01", "PINK DEBUT", "첫 무대"],
             None),
            ("Template films", "template-choice-pink-debut", "ko", "PINK DEBUT 템플릿",
             ["01", "PINK DEBUT", "첫 무대"], "{drawn}"),
            ("GLIMRA hub", "cam-setting-2", "es", "CAM 2 MAIN", ["CAM 2", "MAIN"], None),
            ("Open studio", "glam-guide-call", "es", "Call a guide", [], None),
            ("Open studio", "glam-guide-call", "ko", "Call a guide", [], "안내 부르기"),
            ("Makeup detail", "makeup-detail-skin", "en", "MAKE UP SKIN", ["SKIN"], None),
            ("Makeup detail", "makeup-detail-skin", "en", "SKIN · MAKE UP", ["SKIN"], "MAKE UP {drawn}"),
            # Elsewhere the words that it draws name it.
            ("Lookbook", "makeup-detail-skin", "en", "MAKE UP SKIN", ["SKIN"], "leaves out"),
        ]
        for page, key, language, name, drawn_texts, wanted in rows:
            with self.subTest(page=page, name=name):
                found = faults([Node("push button", name, (0, 0, 120, 40))],
                               [control((0, 0, 120, 40), *drawn_texts, key=key)], language, texts, page)
                if wanted is None:
                    self.assertEqual(found, [])
                elif wanted == "leaves out":
                    self.assertEqual(found, [f'push button "{name}" [{key}]: leaves out what it draws, "SKIN"'])
                else:
                    self.assertEqual(found, [f'push button "{name}" [{key}]: named otherwise than "{wanted}"'])

    def test_controls_alike_in_name_are_told_apart_where_the_table_gives_one_of_the_names(self):
        film = Node("push button", "PINK DEBUT", (0, 0, 100, 40))
        card = Node("push button", "PINK DEBUT", (0, 100, 100, 40))
        controls = [control((0, 0, 100, 40), "PINK DEBUT", key="film-0"),
                    control((0, 100, 100, 40), "PINK DEBUT", key="template-choice-cover-star")]
        self.assertEqual(alike([film, card], controls, "Template films"), [])
        self.assertEqual(alike([film, card], controls, "Lookbook"), [[film, card]])

    def test_a_row_whose_control_its_page_does_not_show_is_told(self):
        shown = [Node("push button", f"CAM {n} 정면", (0, 50 * n, 40, 40)) for n in (1, 2)]
        controls = [control((0, 50 * n, 40, 40), key=f"public-{kind}-{n}") for n, kind in ((1, "legend"), (2, "map"))]
        self.assertEqual(unlabelled("Open studio", shown, controls), [
            "no control [public-diagram-{n}] shows, though the label table names it",
            "no control [public-sample-{n}] shows, though the label table names it"])
        self.assertEqual(unlabelled("Lookbook", shown, controls), [])


class SwitchedLanguageTest(unittest.TestCase):
    def test_a_text_that_stays_in_the_language_before_the_switch_is_found(self):
        texts = Texts(Path(__file__).parents[2] / "translations")

        def read(*shown):
            return reading([drawn(text, (0, 30 * row, 90, 20)) for row, text in enumerate(shown)],
                           [Node("push button", shown[-1], (0, 30 * len(shown), 90, 30))])

        # The camera's name was composed once, in English; a look picked at random differs from a fresh start's,
        # but reads alike in every language; the button's caption follows.
        english = read("CAM 1 · Front", "LOOK 05", texts.english["저장"])
        switched = read("CAM 1 · Front", "LOOK 05", "저장")
        fresh = read("CAM 1 · 정면", "LOOK 07", "저장")
        self.assertEqual(stale_texts(english, switched, fresh, texts, ("en", "ko")), [
            'still reads "CAM 1 · Front" (drawn), which a fresh start in this language does not'])
        self.assertEqual(stale_texts(english, fresh, fresh, texts, ("en", "ko")), [])
        # From Korean, a Korean text that stays, whether the tables have it or it is a pair's ("도아 진").
        korean = read("도아 진", "마지막 오디션", "저장")
        spanish = read("DOA JIN", texts.translate("마지막 오디션", "es"), texts.translate("저장", "es"))
        stale = read("도아 진", "마지막 오디션", texts.translate("저장", "es"))
        self.assertEqual(stale_texts(korean, stale, spanish, texts, ("ko", "es")), [
            'still reads "도아 진" (drawn), which a fresh start in this language does not',
            'still reads "마지막 오디션" (drawn), which a fresh start in this language does not'])
        self.assertEqual(stale_texts(korean, spanish, spanish, texts, ("ko", "es")), [])
        # A text that every screen keeps as written reads alike in both: another pick of a fresh start is no fault.
        saved = texts.translate("저장", "es")
        self.assertEqual(stale_texts(read("한국어", "저장"), read("한국어", saved), read(saved), texts, ("ko", "es")), [])


if __name__ == "__main__":
    unittest.main()
