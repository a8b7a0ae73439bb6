"""What a screen reader must hear of each control, held against the tree that it reads and the items as they stand."""
import json
import re
import unicodedata
from collections import Counter, defaultdict
from pathlib import Path

from kept import KEPT, is_korean, kept
from labels import given, labels_of

# What a member can press, type into, move or choose.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "switch", "text", "password text", "entry",
    "slider", "spin button", "combo box", "menu item", "check menu item", "radio menu item", "page tab", "link",
}
TOGGLE_ROLES = {"toggle button", "check box", "radio button", "switch", "check menu item", "radio menu item"}
# What a member presses by what it says: a voice-control user says the words that it draws.
PRESSED_BY_WORDS = {"push button", "toggle button", "check box", "radio button", "switch", "menu item",
                    "check menu item", "radio menu item", "page tab", "link"}


class Texts:
    """The translation tables, read as the program reads them."""

    def __init__(self, folder):
        #: Each table's rows in the order in which they are consulted: a source text and its row of languages.
        self.tables = [{source: row for file in sorted(table.glob("*.json"))
                        for source, row in json.loads(file.read_text()).items()}
                       for table in sorted(Path(folder).iterdir()) if table.is_dir()]
        self.english = {}
        for rows in self.tables:
            for source, row in rows.items():
                if row.get("en") and row["en"] != source:
                    self.english.setdefault(source, row["en"])
        #: The Korean source of each English text, which a Korean screen should have shown in its place.
        self.korean_of = {english: source for source, english in self.english.items() if english not in self.english}

    def source(self, english):
        """The Korean source of an English text, whole or piece by piece around " · " and line breaks, when the
        tables give one for it or for one of its pieces."""
        if english in self.korean_of:
            return self.korean_of[english]
        for separator in (" · ", "\n"):
            if separator in english:
                pieces = english.split(separator)
                sources = [self.source(piece) for piece in pieces]
                if any(found is not None for found in sources):
                    return separator.join(found or piece for found, piece in zip(sources, pieces))
        return None

    def translate(self, source, code):
        """`source` in the language `code`: the first table that has it in that language, else the first that has
        it in English, else piece by piece around " · " and line breaks, else the number of minutes."""
        if code == "ko":
            return source
        for wanted in (code, "en"):
            if found := next((rows[source][wanted] for rows in self.tables if wanted in rows.get(source, {})), None):
                return found
        for separator in (" · ", "\n"):
            if separator in source:
                return separator.join(self.translate(piece, code) for piece in source.split(separator))
        if re.fullmatch("[0-9]+분", source):
            return source[:-1] + " " + self.translate("분", code).replace("분", "min")
        return source


def matching(node, controls):
    """The item that is drawn where the node is told, if any."""
    def distance(control):
        return sum(abs(a - b) for a, b in zip(node.rect, control["rect"]))
    near = [control for control in controls if distance(control) <= 6]
    return min(near, key=distance) if near else None


def describe(node, control=None):
    key = f" [{control['key']}]" if control and control["key"] else ""
    return f"{node.role} \"{node.spoken_name}\"{key}"


def faults(nodes, controls, language, texts, page=None):
    """Each fault of one screen, as a line. A control whose name the label table gives (labels.py) is held
    against that name in place of the words that it draws."""
    found = []
    for node in nodes:
        if node.role not in CONTROL_ROLES:
            continue
        control = matching(node, controls)
        what = describe(node, control)
        if not node.spoken_name:
            found.append(f"{what}: no name")
        # On a screen in another language a Korean name is held against what the screen keeps (korean_faults).
        elif language == "ko" and (wanted := texts.korean_of.get(node.spoken_name)) is not None:
            found.append(f"{what}: named in the other language (\"{wanted}\" exists)")
        if control is None:
            continue
        if (label := given(page, control["key"])) is not None:
            if not re.fullmatch(label.wanted(language, texts, control.get("drawn") or []), spaced(node.spoken_name)):
                found.append(f"{what}: named otherwise than {quoted(label.written(language, texts))}")
        elif (caption := leaves_out_caption(node, control)) is not None:
            found.append(f"{what}: leaves out what it draws, {quoted(caption)}")
        if not control["enabled"] and node.enabled:
            found.append(f"{what}: disabled, told as enabled")
        if "checked" in control:
            # A button that stays pressed may tell that it is on as selected.
            told = "checked" in node.states or (node.role not in TOGGLE_ROLES and "selected" in node.states)
            if control["checked"] and not told:
                found.append(f"{what}: a toggle without its state: shown on, not told")
            elif told and not control["checked"]:
                found.append(f"{what}: told on, shown off")
    return found


def unlabelled(page, nodes, controls):
    """Each row of the label table for `page` whose control the page does not show, as a line."""
    shown = {(matching(node, controls) or {}).get("key") for node in nodes if node.role in CONTROL_ROLES}
    return [f"no control [{label.key}] shows, though the label table names it"
            for label in labels_of(page) if label.page == page and not any(label.holds_key(key) for key in shown)]


def spaced(text):
    return " ".join(text.split())


def holds_word(text):
    """Two letters at least, or a letter and its marks: no number, mark or key's letter alone."""
    return sum(character.isalpha() or unicodedata.category(character).startswith("M") for character in text) > 1


def leaves_out_caption(node, control):
    """What a pressable control draws in words, when its name begins with none of it: a member who speaks to the
    screen says what it shows, so the name is a text that the control draws, with any context after it
    ("샘플 보기 · PINK DEBUT"). A control that draws no word (a number, a mark, a key's letter) is named freely."""
    captions = [spaced(text) for text in control.get("drawn") or [] if holds_word(text)]
    if node.role not in PRESSED_BY_WORDS or not node.spoken_name or not captions:
        return None
    name = spaced(node.spoken_name)
    return None if any(name.startswith(caption) for caption in captions) else captions[0]


def alike(nodes, controls=(), page=None):
    """Groups of enabled controls of one screen that share a name and a role: a reader cannot tell them apart,
    unless the label table gives the name of one of them, whose description then tells it from the rest."""
    groups = defaultdict(list)
    for node in nodes:
        if node.role in CONTROL_ROLES and node.enabled and node.spoken_name and node.role not in TOGGLE_ROLES:
            groups[node.role, node.spoken_name].append(node)
    return [group for group in groups.values() if len(group) > 1
            and not any(given(page, (matching(node, controls) or {}).get("key")) for node in group)]


def quoted(text):
    return json.dumps(text, ensure_ascii=False)


def where(documents):
    """The document that declares a drawn text and the next one around it, as "Button.qml in Page.qml"."""
    return " in ".join(documents[:2]) or "?"


def documents_under(node, drawn):
    """The QML documents around the texts drawn inside the node's box: the control that a reader hears."""
    def inside(rect):
        left, top, width, height = node.rect
        return (rect[0] >= left - 6 and rect[1] >= top - 6 and rect[0] + rect[2] <= left + width + 6
                and rect[1] + rect[3] <= top + height + 6)
    return {document for item in drawn if inside(item["rect"]) for document in item["within"]}


def translated_kept_faults(drawn, language, texts, nodes=()):
    """Each text that a screen keeps as written (kept.py) but draws, or lets a reader hear, in `language`. A heard
    text belongs to the documents of what its control draws, as a drawn one to its own."""
    found = []
    for entry in KEPT:
        for text in entry.written():
            shown = texts.translate(text, language)
            if shown == text:
                continue
            for item in drawn:
                if item["text"] == shown and entry.shows_inside(item["within"]):
                    found.append(f"drawn as {quoted(shown)} [{where(item['within'])}], though kept as written: "
                                 f"{quoted(text)}")
            for node in nodes:
                heard_as_shown = node.spoken_name == shown or node.spoken_name.startswith(shown + " · ")
                if heard_as_shown and (under := documents_under(node, drawn)) and entry.shows_inside(under):
                    found.append(f"heard as {quoted(shown)}: {node.role}, though kept as written: {quoted(text)}")
    return sorted(set(found))


def kept_with_context(name, documents):
    """Whether a heard name is kept as written: whole, or as a kept text with a context after it
    ("샘플 보기 · PINK DEBUT") whose every part is kept or not Korean."""
    if kept(name, documents):
        return True
    parts = name.split(" · ")
    return len(parts) > 1 and all(kept(part, documents) or not is_korean(part) for part in parts)


def korean_faults(nodes, drawn, language):
    """Each Korean text that a screen in another language draws, or lets a reader hear, unless the screen that shows
    it keeps it as written (kept.py). A text that is drawn and heard alike is told once."""
    if language == "ko":
        return []
    drawn_korean = Counter((item["text"], where(item["within"])) for item in drawn
                           if is_korean(item["text"]) and not kept(item["text"], item["within"]))
    # What a reader hears is not drawn as such; it belongs to the page that shows it.
    page = {document for item in drawn for document in item["within"]}
    heard_korean = Counter((node.role, node.spoken_name) for node in nodes
                           if is_korean(node.spoken_name) and not kept_with_context(node.spoken_name, page)
                           and not any(node.spoken_name == text for text, _ in drawn_korean))
    heard = {node.spoken_name for node in nodes}

    def times(count):
        return f" ({count} ×)" if count > 1 else ""

    found = [f"drawn{' and heard' if text in heard else ''} in Korean{times(count)}: {quoted(text)} [{document}]"
             for (text, document), count in drawn_korean.items()]
    found += [f"heard in Korean{times(count)}: {role} {quoted(name)}" for (role, name), count in heard_korean.items()]
    return found


# What changes by itself, and so differs between two readings of one page.
CHANGING_ROLES = {"progress bar", "alert", "scroll bar", "filler"}


def reading(drawn, nodes):
    """What a page reads: each text that it draws and each name that a reader hears, less what changes by itself."""
    return frozenset({("drawn", spaced(item["text"])) for item in drawn}
                     | {(node.role, spaced(node.spoken_name)) for node in nodes
                        if node.spoken_name.strip() and node.role not in CHANGING_ROLES})


def stale_texts(before, switched, fresh, texts, languages):
    """Each text of a page that it read before the member chose another language and still reads, where a fresh
    start in that language reads otherwise: a text that stays in the language before, as a line. `languages` are
    the one before and the one chosen. A text that reads alike in both (a name, a number) is no fault of the
    switch: a page that picks what it shows at random picks otherwise in a fresh start. So is a Korean text that
    every screen keeps as written (kept.py)."""
    was, chosen = languages

    def follows_language(text):
        if was == "ko":
            return (is_korean(text) and not kept(text)) or texts.translate(text, chosen) != text
        return texts.source(text) is not None

    return [f"still reads {quoted(text)} ({'drawn' if what == 'drawn' else 'heard as ' + what}), "
            f"which a fresh start in this language does not"
            for what, text in sorted((before & switched) - fresh) if follows_language(text)]
