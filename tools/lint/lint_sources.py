#!/usr/bin/env python3
"""Checks what the compiler cannot: translation rows, the one label type and includes that leave a module.

A source text needs its English row wherever it is written: given to `tr`, `translatable` or `message`, marked
with `QT_TR_NOOP` in a table of the code, or kept in a packaged table of texts (DATA_TABLES). A Korean text in a
table of the code is marked as one of the three regimes (source_texts.py).

Also lists the destinations that have no owner yet, unless --quiet is given. --direct also lists the Korean texts
written where they are shown, outside any table, that carry no mark. Such a text fails the check only while
DIRECT_TEXTS_FAIL is set, or with --direct-fails.
"""
import json
import re
import sys
from pathlib import Path

from source_texts import source_texts

ROOT = Path(__file__).resolve().parents[2]
ALL_FIVE = {"en", "es", "pt", "hi", "fr"}
COVERAGE = {  # table: (languages that each row must have, languages that it may have)
    "1_creation": ({"en"}, ALL_FIVE),
    "2_labels": (ALL_FIVE, ALL_FIVE),
    "3_navigation": ({"en"}, ALL_FIVE),
    "4_coaching": ({"en"}, {"en"}),
    "5_sign_in": ({"en"}, {"en"}),
    "6_account": ({"en"}, {"en"}),
    "7_main": (ALL_FIVE, ALL_FIVE),
}
# Whether a Korean text written where it is shown must carry a mark, as one in a table must: on once every such text
# is translated, a pair or `Fixed:`.
DIRECT_TEXTS_FAIL = True
DATA_TABLES = ["assets/data/catalog.json"]  # every text in them is shown through `tr`
FORBIDDEN = [
    (".qml", re.compile(r"^\s*(?:[\w.]+:\s*)?(?:Text|Label)\s*\{", re.M), ("AppText.qml", "Icon.qml"), "use AppText, the one label"),
    (".qml", re.compile(r"\bqsTr\("), (), "use Lang.tr"),
    ((".cpp", ".h"), re.compile(r'#include "\.\./'), (), "include from the module's root"),
    (".cpp", re.compile(r"co_return (?:\*?\w+_(?:\.\w+)*|\w+->\w+);"), (), "QCoro would move from it: return a copy"),
    ((".cpp", ".h"), re.compile(r"\bQFontDatabase::(?:add|remove)\w*Font"), ("application_fonts.cpp",),
     "fonts are added at start only: ui/text/application_fonts.h"),
]


def read_tables(problems):
    sources = set()
    for path in sorted((ROOT / "translations").glob("*/*.json")):
        required, allowed = COVERAGE[path.parent.name]
        for source, row in json.loads(path.read_text("utf-8")).items():
            if not required <= set(row) <= allowed or not all(row.values()):
                problems.append(f"{path.relative_to(ROOT)}: {source!r} needs {sorted(required)} of {sorted(allowed)}")
            sources.add(source)
    return sources


def is_translated(text, sources):
    if text in sources or re.fullmatch("[0-9]+분", text) or not re.search("[가-힣]", text):
        return True
    separator = next((s for s in (" · ", "\n") if s in text), None)
    return bool(separator) and all(is_translated(piece, sources) for piece in text.split(separator))


def check_file(path, code, sources, problems, direct=None, direct_fails=DIRECT_TEXTS_FAIL):
    def report(match, problem):
        problems.append(f"{path.relative_to(ROOT)}:{code.count(chr(10), 0, match.start()) + 1}: {problem}")

    for text in source_texts(code, qml=path.suffix == ".qml"):
        where = f"{path.relative_to(ROOT)}:{text.line}"
        if text.regime == "translated" and not is_translated(text.text, sources):
            problems.append(f"{where}: no English row for {text.text!r}")
        elif text.regime == "unmarked" and text.table:
            problems.append(f"{where}: {text.text!r} in a table is neither marked for translation nor `Fixed:`")
        elif text.regime == "unmarked" and direct_fails:
            problems.append(f"{where}: {text.text!r} is shown as written: translate it, pair it or mark it `Fixed:`")
        elif text.regime == "unmarked" and direct is not None:
            direct.append(f"{where}: {text.text!r} carries no mark")
    for endings, pattern, exceptions, advice in FORBIDDEN:
        if path.name.endswith(endings) and path.name not in exceptions:
            for match in pattern.finditer(code):
                report(match, advice)


def check_data_table(path, sources, problems):
    def texts(value, where):
        if isinstance(value, str):
            yield where, value
        elif isinstance(value, (list, dict)):
            for key, item in (value.items() if isinstance(value, dict) else enumerate(value)):
                yield from texts(item, f"{where}/{key}")

    for where, text in texts(json.loads((ROOT / path).read_text("utf-8")), ""):
        if not is_translated(text, sources):
            problems.append(f"{path}:{where}: no English row for {text!r}")


CONSTANT_PROPERTY = re.compile(r"Q_PROPERTY\(\s*[\w:<>*]+\s+(\w+)\s+READ\s+(\w+)[^)]*\bCONSTANT\b")
TRANSLATES = re.compile(r"\b(?:tr|koEn|pcTr|translate|trOrEnglish)\(")


def bodies_of(function, code):
    """The bodies of the definitions of a function without arguments, in a header or its source."""
    for start in re.finditer(rf"\b{function}\(\)\s*(?:const\s*)?(?:override\s*)?\{{", code):
        end, depth = start.end(), 1
        while depth and end < len(code):
            depth += {"{": 1, "}": -1}.get(code[end], 0)
            end += 1
        yield code[start.end():end]


def constant_translations(path, code, files):
    """Each property told to QML as CONSTANT whose getter translates: a binding reads it once, so it keeps the
    language in which the page opened after the member chooses another."""
    source = files.get(path.with_suffix(".cpp"), "")
    return [f"{path.relative_to(ROOT)}:{code.count(chr(10), 0, match.start()) + 1}: {match[1]} is translated in "
            f"its getter: notify `changed`, which also fires when the language changes"
            for match in CONSTANT_PROPERTY.finditer(code)
            if any(TRANSLATES.search(body) for text in (code, source) for body in bodies_of(match[2], text))]


def unowned_destinations(files):
    routes = "".join(code for path, code in files.items() if path.is_relative_to(ROOT / "src/routes"))
    declared = dict(re.findall(r'struct (\w+)\s*\{\s*static constexpr auto name = "([^"]+)"', routes))
    owned = re.findall(r"\.(?:page|dialog|sheet|embedded)<\s*(\w+),", "".join(files.values()))
    return sorted(name for route, name in declared.items() if route not in owned)


def main():
    problems = []
    sources = read_tables(problems)
    paths = sorted(path for path in (ROOT / "src").rglob("*") if path.suffix in (".cpp", ".h", ".qml"))
    files = {path: path.read_text("utf-8") for path in paths}
    direct = [] if "--direct" in sys.argv else None
    direct_fails = DIRECT_TEXTS_FAIL or "--direct-fails" in sys.argv
    for path, code in files.items():
        check_file(path, code, sources, problems, direct, direct_fails)
        if path.suffix == ".h":
            problems += constant_translations(path, code, files)
    for path in DATA_TABLES:
        check_data_table(path, sources, problems)

    if "--quiet" not in sys.argv:
        print("Destinations without an owner:", ", ".join(unowned_destinations(files)) or "none")
    for text in direct or []:
        print(text)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
