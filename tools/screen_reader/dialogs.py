"""The toolkit's open dialog as a reader hears it: its buttons and labels are the toolkit's own words, and the size, type
and date of a file in its list are the toolkit's own cells, which must speak the language that the member chose, as the
program's own do."""
import base64
import re

# Where a member meets the dialog, and the control that opens it.
PAGE, OPENS = "Photo source", "photo-source-pick"
# The toolkit's words as it writes them, which a dialog in another language must not speak.
ENGLISH = {"Look in:", "File name:", "Files of type:", "Open", "Cancel", "Back", "Forward", "Parent Directory",
           "Create New Folder", "List View", "Detail View", "Name", "Size", "Type", "Date Modified"}
# A word of the dialog in each language that the check reads, as the toolkit's catalogue has it.
EXPECTED = {"ko": "취소", "es": "Cancelar"}
ROLES = {"dialog", "file chooser"}
# A picture in the folder that the dialog opens, which the toolkit's own settings have it list in detail.
PICTURE = "Pictures/look.png"
SETTINGS = ".config/QtProject.conf", "[FileDialog]\nviewMode=Detail\n"
PNG = base64.b64decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==")
# A date as the toolkit writes it where the program sets no locale: that of the system, here C.
UNSET_DATE = re.compile(r"^\d{1,2} [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d$")
# The picture's type, as the toolkit names it in each language that the check reads.
TYPES = {"en": "PNG image", "ko": "PNG 그림", "es": "imagen PNG"}


def prepare(home):
    """Puts the picture where the dialog opens, and has the dialog list it in detail."""
    picture = home / PICTURE
    picture.parent.mkdir(parents=True, exist_ok=True)
    picture.write_bytes(PNG)
    settings = home / SETTINGS[0]
    settings.parent.mkdir(parents=True, exist_ok=True)
    settings.write_text(SETTINGS[1])


def dialog_nodes(nodes):
    """The nodes of the first dialog among `nodes`, in the reader's order, or none while there is none."""
    for index, node in enumerate(nodes):
        if node.role in ROLES:
            depth = len(node.place)
            inside = [node]
            for other in nodes[index + 1:]:
                if len(other.place) <= depth or other.place[:depth] != node.place:
                    break
                inside.append(other)
            return inside
    return []


def dialog_faults(nodes, language):
    """What the dialog says in the toolkit's English where it should speak `language`, and each cell of the picture's
    row that it writes in another language or in none."""
    if not nodes:
        return ["no dialog opened"]
    names = {node.spoken_name.replace("&", "") for node in nodes}
    found = [f'the dialog says "{word}"' for word in sorted(ENGLISH & names) if language != "en"]
    if language in EXPECTED and EXPECTED[language] not in names:
        found.append(f'the dialog does not say "{EXPECTED[language]}"')
    found += [f'the dialog writes the date "{name}" in no language' for name in sorted(names)
              if UNSET_DATE.match(name)]
    found += [f'the dialog names the type "{name}"' for code, name in TYPES.items()
              if code != language and name in names]
    if TYPES[language] not in names:
        found.append(f'the dialog does not name the type "{TYPES[language]}"')
    return found
