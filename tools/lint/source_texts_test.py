"""Tests of the reading of Korean texts in the sources, and of the translation check built on it."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import lint_sources  # noqa: E402
from source_texts import source_texts  # noqa: E402


def regimes(code, qml=False):
    return [(text.text, text.regime, text.table) for text in source_texts(code, qml)]


class SourceTextsTest(unittest.TestCase):
    def test_regimes_of_cpp_texts(self):
        cases = [
            ('const X rows[] = {{"eyes", "눈매"}};', [("눈매", "unmarked", True)]),
            ('const X rows[] = {{"eyes", QT_TR_NOOP("눈매")}};', [("눈매", "translated", True)]),
            ('return {"a", translatable("눈" "매")};', [("눈매", "translated", True)]),
            ('QString f() { return tr(on ? "켜짐" : "꺼짐"); }', [("켜짐", "translated", False), ("꺼짐", "translated", False)]),
            ('QString f() { return "눈매"; }', [("눈매", "unmarked", False)]),
            ('const X cams{{1, {"상수", "Audience left"}}};', [("상수", "pair", True)]),
            ('const X days{{"기본", "basic"}};', [("기본", "unmarked", True)]),
            ('const QHash<QString, QString> codes{{"형식 오류", "MEDIA_TYPE"}};', [("형식 오류", "unmarked", True)]),
            ('f() { return korean ? QString("댄스") : QString("DANCE"); }', [("댄스", "pair", False)]),
            ('QString g() { return koEn("눈", "Eyes"); }', [("눈", "pair", False)]),
            ("// A \"따옴표\" in a comment is no text.\nchar c = '\"';", []),
        ]
        for code, expected in cases:
            with self.subTest(code=code):
                self.assertEqual(regimes(code), expected)

    def test_regimes_of_qml_texts(self):
        cases = [
            ('model: [["fresh", "더 상큼하게"]]', [("더 상큼하게", "unmarked", True)]),
            ('model: [["fresh", QT_TR_NOOP("더 상큼하게")]]', [("더 상큼하게", "translated", True)]),
            ('AppText { text: "다시 시도" }', [("다시 시도", "unmarked", False)]),
            ('AppText { text: Lang.tr("다시 시도") }', [("다시 시도", "translated", False)]),
            ('AppText { text: Pc.tr("홈", "Home") }', [("홈", "pair", False)]),
            # A page guide's Korean is a pair with the English of the same object, also one chosen by a condition.
            ('CorvelPageGuide {\n koreanText: shown\n ? "둘러보세요"\n : "골라요"\n englishText: shown ? "Look" : "Pick"\n}',
             [("둘러보세요", "pair", False), ("골라요", "pair", False)]),
            ('CorvelPageGuide { koreanText: "둘러보세요" }', [("둘러보세요", "unmarked", False)]),
            ('CorvelPageGuide { koreanText: "둘러보세요" }\nAppText { text: "다시"; englishText: "Again" }',
             [("둘러보세요", "unmarked", False), ("다시", "unmarked", False)]),
        ]
        for code, expected in cases:
            with self.subTest(code=code):
                self.assertEqual(regimes(code, qml=True), expected)

    def test_a_fixed_comment_covers_its_line_or_the_statement_after_it(self):
        code = (
            "// Fixed: the service matches these words.\n"
            'static const QStringList words{"무대",\n'
            '                               "콘서트"};\n'
            'static const QStringList shown{"무대"};\n'
            'static const QStringList keys{"눈"}; // Fixed: a stored key\n'
            "const X rows[] = {\n"
            '    {"a", QT_TR_NOOP("보임")},\n'
            "    // Fixed: sent as written\n"
            '    {"b", "보냄"},\n'
            '    {"c", "남음"}};\n'
        )
        self.assertEqual(
            [(text.line, text.regime) for text in source_texts(code)],
            [(2, "fixed"), (3, "fixed"), (4, "unmarked"), (5, "fixed"), (7, "translated"), (9, "fixed"),
             (10, "unmarked")])
        definition = (
            "// Fixed: words matched in file names\n"
            'QString kind(const QString& name) {\n'
            '    if (containsAny(name, {u"무대"}))\n'
            '        return "stage";\n'
            '    return containsAny(name, {u"일상"}) ? "daily" : "look";\n'
            "}\n"
            'const QStringList shown{"무대"};\n'
        )
        self.assertEqual([text.regime for text in source_texts(definition)], ["fixed", "fixed", "unmarked"])
        qml = '// Fixed: keys of the record\nproperty var keys: ["눈", "입"]\nproperty var shown: ["눈"]\n'
        self.assertEqual([text.regime for text in source_texts(qml, qml=True)], ["fixed", "fixed", "unmarked"])


class TranslationCheckTest(unittest.TestCase):
    def problems(self, name, code, direct_fails=False):
        problems = []
        lint_sources.check_file(lint_sources.ROOT / "src" / name, code, {"보임"}, problems, direct_fails=direct_fails)
        return problems

    def test_fails_on_a_table_text_without_mark_or_row_naming_file_and_line(self):
        code = 'const X rows[] = {\n    {"a", QT_TR_NOOP("보임")},\n    {"b", "안 보임"}};\n'
        self.assertEqual(
            self.problems("feature/rows.cpp", code),
            ["src/feature/rows.cpp:3: '안 보임' in a table is neither marked for translation nor `Fixed:`"])
        self.assertEqual(
            self.problems("feature/Rows.qml", 'model: [QT_TR_NOOP("보임"), QT_TR_NOOP("새 글")]'),
            ["src/feature/Rows.qml:1: no English row for '새 글'"])

    def test_passes_on_marked_texts_and_texts_written_where_they_are_shown(self):
        code = (
            'const X rows[] = {{"a", QT_TR_NOOP("보임")}, {"b", "다른 것", "Something else"}};\n'
            'const X keys[] = {"눈"}; // Fixed: stored key\n'
            'QString f() { return "눈매"; }\n'
        )
        self.assertEqual(self.problems("feature/rows.cpp", code), [])

    def test_a_text_shown_as_written_without_a_mark_fails_once_direct_texts_must_carry_one(self):
        code = (
            'AppText { text: "안 보임" }\n'
            'AppText { text: Lang.tr("보임") }\n'
            'AppText { text: Lang.koEn("보임", "Shown") }\n'
            'AppText { text: "홈" } // Fixed: shown as it stands\n'
        )
        self.assertEqual(self.problems("feature/Page.qml", code), [])
        self.assertEqual(
            self.problems("feature/Page.qml", code, direct_fails=True),
            ["src/feature/Page.qml:1: '안 보임' is shown as written: translate it, pair it or mark it `Fixed:`"])


class ConstantTranslationTest(unittest.TestCase):
    def test_a_constant_property_whose_getter_translates_fails(self):
        root = lint_sources.ROOT / "src/feature"
        header = (
            "class Model : public ScreenModel {\n"
            "    Q_PROPERTY(QStringList labels READ labels CONSTANT)\n"
            "    Q_PROPERTY(QString title READ title CONSTANT)\n"
            "    Q_PROPERTY(QString heading READ heading NOTIFY changed)\n"
            "    Q_PROPERTY(QString photo READ photo CONSTANT)\n"
            "    QString title() const { return koEn(korean_, english_); }\n"
            "    const QString& photo() const { return photo_; }\n"
            "};\n")
        source = ("QStringList Model::labels() const {\n    QStringList shown;\n"
                  "    for (const QString& label : labels_) { shown << sv::tr(label); }\n    return shown;\n}\n"
                  "QString Model::heading() const { return sv::tr(heading_); }\n")
        files = {root / "model.h": header, root / "model.cpp": source}
        self.assertEqual(lint_sources.constant_translations(root / "model.h", header, files), [
            f"src/feature/model.h:{line}: {name} is translated in its getter: notify `changed`, which also fires "
            "when the language changes" for line, name in ((2, "labels"), (3, "title"))])


if __name__ == "__main__":
    unittest.main()
