"""The toolkit's open dialog as a reader hears it: its buttons and labels are the toolkit's own words, which must speak
the language that the member chose, as the program's own do."""

# Where a member meets the dialog, and the control that opens it.
PAGE, OPENS = "Photo source", "photo-source-pick"
# The toolkit's words as it writes them, which a dialog in another language must not speak.
ENGLISH = {"Look in:", "File name:", "Files of type:", "Open", "Cancel", "Back", "Forward", "Parent Directory",
           "Create New Folder", "List View", "Detail View", "Name", "Size", "Type", "Date Modified"}
# A word of the dialog in each language that the check reads, as the toolkit's catalogue has it.
EXPECTED = {"ko": "취소", "es": "Cancelar"}
ROLES = {"dialog", "file chooser"}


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
    """What the dialog says in the toolkit's English where it should speak `language`."""
    if not nodes:
        return ["no dialog opened"]
    names = {node.spoken_name.replace("&", "") for node in nodes}
    found = [f'the dialog says "{word}"' for word in sorted(ENGLISH & names)]
    if language in EXPECTED and EXPECTED[language] not in names:
        found.append(f'the dialog does not say "{EXPECTED[language]}"')
    return found
