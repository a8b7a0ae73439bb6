"""Finds the Korean texts written in C++ and QML sources, and how each is meant to be shown.

A Korean literal is written in one of three regimes:

- translated: inside `tr`, `translatable`, `message` or `QT_TR_NOOP` (`Lang.tr`, `sv::tr` alike); it needs its
  English row;
- a pair: inside `koEn`, `pcTr`, `trOrEnglish`, `KoEnText` or QML's `Pc.tr`, or written next to its English as
  `korean ? "…" : "English"` or `"…", "English"`, or a page guide's `koreanText:` beside its `englishText:`;
- fixed, because no member reads it or it must stay as written (an id, a key, a prompt the service reads): after a
  comment that starts with `Fixed:` and says why. At the end of a line it covers that line; on a line of its own,
  the statement, definition or entry of a list that follows.

Any other Korean literal is unmarked. Each text also says whether it is written in a table (a list, array or map in
C++, a list or object in QML) or where it is shown; the lint fails on an unmarked one in a table.
"""
import json
import re
from dataclasses import dataclass

HANGUL = re.compile("[가-힣]")
TRANSLATING = {"tr", "translatable", "message", "QT_TR_NOOP"}
PAIRS = {"koEn", "pcTr", "trOrEnglish", "KoEnText", "Pc.tr"}
FIXED = re.compile(r"//+\s*Fixed:")
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"' r"|'(?:[^'\\\n]|\\.)*'")
# What may stand between a Korean text and its English: `"…", "…"`, `"…" : "…"`, `QString("…").arg(n), QString("…")`.
BESIDE = re.compile(r"(?:\)|\.arg\([^\"()]*\))*\s*([,:])\s*(?:\w+\()?")
CALLEE = re.compile(r"([\w.]+(?:::\w+)*)\s*$")
# A page guide's Korean, whose English stands beside it as `englishText:` in the same object.
PROPERTY = re.compile(r"^\s*(\w+)\s*:", re.M)
GUIDE_ENGLISH = re.compile(r"\benglishText\s*:")
ENGLISH = re.compile(r"^(?=.*[A-Za-z])(?!.*[가-힣])(?![A-Z0-9]*_[A-Z0-9_]*$)(?:[A-Z(]|.* )")


@dataclass
class Text:
    line: int
    text: str
    regime: str  # "translated", "pair", "fixed" or "unmarked"
    table: bool  # written in a list of values, not where it is shown
    span: tuple  # where the literal stands in the code


def _decoded(pieces):
    try:
        return "".join(json.loads('"' + piece[1:-1].replace("\\'", "'") + '"') for piece in pieces)
    except ValueError:
        return "".join(piece[1:-1] for piece in pieces)


def _is_table(code, at, qml):
    """Whether the bracket at `at` opens a list of values ("table"), a block or object ("block") or a call."""
    if code[at] == "(":
        return "call"
    if code[at] == "[":
        return "table"
    before = code[max(0, at - 120) : at].rstrip()
    if not before:
        return "block"
    if before[-1] in "=,({[?" or re.search(r"\breturn$", before):
        return "table"
    if qml or before[-1] in ")]" or re.search(r"\b(?:else|try|do|const|override|noexcept|mutable)$", before):
        return "block"
    statement = re.split(r"[;{}]", before)[-1]
    return "block" if re.search(r"\b(?:struct|class|namespace|enum|union)\b", statement) else "table"


def _name(callee):
    return callee if callee in PAIRS else re.split(r"\.|::", callee)[-1]


def _tokens(code, qml):
    """Yields ("text", start, end, pieces, callers, in_table), and ("comment" / "open" / "close", start, end)."""
    i, stack = 0, []
    while i < len(code):
        if code.startswith("//", i) or code.startswith("/*", i):
            end = code.find("\n" if code[i + 1] == "/" else "*/", i + 2)
            end = len(code) if end < 0 else end + (0 if code[i + 1] == "/" else 2)
            yield "comment", i, end
            i = end
        elif code.startswith('R"', i) and not code[i - 1 : i].isalnum():
            delimiter = code[i + 2 : code.index("(", i)]
            i = code.index(")" + delimiter + '"', i) + len(delimiter) + 2
        elif code[i] in "\"'" and (match := LITERAL.match(code, i)):
            start, pieces = i, []
            while match:
                pieces.append(match[0])
                i = match.end()
                after = re.compile(r"\s*").match(code, i).end()
                match = LITERAL.match(code, after) if code[after : after + 1] == code[start] else None
            if code[start] == '"' or len(pieces[0]) > 3:  # a C++ character is no text
                callers = [name for _, name in stack]
                table = next((kind == "table" for kind, _ in reversed(stack) if kind != "call"), False)
                yield "text", start, i, pieces, callers, table
        elif code[i] in "([{":
            callee = CALLEE.search(code, max(0, i - 80), i) if code[i] != "[" else None
            stack.append((_is_table(code, i, qml), _name(callee[1]) if callee else ""))
            yield "open", i, i + 1
            i += 1
        elif code[i] in ")]}":
            if stack:
                stack.pop()
            yield "close", i, i + 1
            i += 1
        else:
            i += 1


def _fixed_spans(code, tokens, qml):
    """The stretches of code that a `Fixed:` comment covers."""
    spans = []
    for index, (kind, start, end, *_) in enumerate(tokens):
        if kind != "comment" or not FIXED.match(code, start):
            continue
        line_start = code.rfind("\n", 0, start) + 1
        if code[line_start:start].strip():
            spans.append((line_start, start))
            continue
        depth, last, closed_block, covered = 0, None, False, len(code)
        for other_kind, other_start, other_end, *_ in tokens[index + 1 :]:
            if other_kind == "comment":
                continue
            gap = code[last:other_start] if last is not None else ""
            ends = ";" in gap or "," in gap or ("\n" in gap and (qml or closed_block))
            if depth == 0 and (ends or other_kind == "close"):
                covered = other_start
                break
            depth += {"open": 1, "close": -1}.get(other_kind, 0)
            closed_block = other_kind == "close" and code[other_start] == "}" and depth == 0
            last = other_end
        spans.append((end, covered))
    return spans


def _guide_korean(code, start, end):
    """Whether the text is a value of a page guide's `koreanText:`, whose object gives `englishText:` after it."""
    bound = code.rfind("\n", 0, max(0, start - 600))
    properties = list(PROPERTY.finditer(code, max(0, bound), start))
    closing = code.find("}", end)
    return bool(properties) and properties[-1][1] == "koreanText" and bool(
        GUIDE_ENGLISH.search(code, end, closing if closing >= 0 else len(code))
    )


def source_texts(code, qml=False):
    """Every Korean text of one source file, with the regime it is written in."""
    tokens = list(_tokens(code, qml))
    spans = _fixed_spans(code, tokens, qml)
    texts = [token for token in tokens if token[0] == "text"]
    for index, (_, start, end, pieces, callers, table) in enumerate(texts):
        text = _decoded(pieces)
        if not HANGUL.search(text):
            continue
        following = texts[index + 1] if index + 1 < len(texts) else None
        beside = following and BESIDE.fullmatch(code, end, following[1])
        if TRANSLATING & set(callers):
            regime = "translated"
        elif PAIRS & set(callers):
            regime = "pair"
        elif beside and ENGLISH.match(_decoded(following[3])) and (
            beside[1] == "," or re.search(r"\?\s*(?:\w+\()?$", code[max(0, start - 200) : start])
        ):
            regime = "pair"
        elif qml and _guide_korean(code, start, end):
            regime = "pair"
        elif any(low <= start < high for low, high in spans):
            regime = "fixed"
        else:
            regime = "unmarked"
        yield Text(code.count("\n", 0, start) + 1, text, regime, table, (start, end))
