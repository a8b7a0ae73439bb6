"""What a screen reader must hear of each control, held against the tree that it reads and the items as they stand."""
import json
from collections import defaultdict
from pathlib import Path

# What a member can press, type into, move or choose.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "switch", "text", "password text", "entry",
    "slider", "spin button", "combo box", "menu item", "check menu item", "radio menu item", "page tab", "link",
}
TOGGLE_ROLES = {"toggle button", "check box", "radio button", "switch", "check menu item", "radio menu item"}


class Texts:
    """The translation tables: the English of each Korean source text that has one."""

    def __init__(self, folder):
        self.english = {}
        for table in sorted(Path(folder).iterdir()):
            for file in sorted(table.glob("*.json")) if table.is_dir() else ():
                for source, row in json.loads(file.read_text()).items():
                    if row.get("en") and row["en"] != source:
                        self.english.setdefault(source, row["en"])
        self.korean_of = {english: source for source, english in self.english.items() if english not in self.english}

    def other_language(self, name, language):
        """The text that `name` should have been in `language`, where it is told in the other one."""
        if language == "ko":
            return self.korean_of.get(name)
        return self.english.get(name)


def matching(node, controls):
    """The item that is drawn where the node is told, if any."""
    def distance(control):
        return sum(abs(a - b) for a, b in zip(node.rect, control["rect"]))
    near = [control for control in controls if distance(control) <= 6]
    return min(near, key=distance) if near else None


def describe(node, control=None):
    key = f" [{control['key']}]" if control and control["key"] else ""
    return f"{node.role} \"{node.spoken_name}\"{key}"


def faults(nodes, controls, language, texts):
    """Each fault of one screen, as a line."""
    found = []
    for node in nodes:
        if node.role not in CONTROL_ROLES:
            continue
        control = matching(node, controls)
        what = describe(node, control)
        if not node.spoken_name:
            found.append(f"{what}: no name")
        elif (wanted := texts.other_language(node.spoken_name, language)) is not None:
            found.append(f"{what}: named in the other language (\"{wanted}\" exists)")
        if control is None:
            continue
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


def alike(nodes):
    """Groups of enabled controls of one screen that share a name and a role: a reader cannot tell them apart."""
    groups = defaultdict(list)
    for node in nodes:
        if node.role in CONTROL_ROLES and node.enabled and node.spoken_name and node.role not in TOGGLE_ROLES:
            groups[node.role, node.spoken_name].append(node)
    return [group for group in groups.values() if len(group) > 1]
