"""Opens every main screen of the real program in Korean, in English and in Spanish, reads from outside the tree that
a screen reader reads over AT-SPI, and prints each control that a reader would hear wrongly, and each Korean text that
a screen in another language draws or lets a reader hear without keeping it as written (kept.py), each text that
a page reads otherwise once the member has chosen another language with it open than when it opened in that language,
and, of the toolkit's open dialog (dialogs.py), each English word in Korean and in Spanish and each cell of a file's
row written in another language or in none, also once the member has chosen another language. Runs inside a private
session bus that can start the accessibility bus (scripts/checks/screen-reader)."""
import argparse
import os
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from multiprocessing import Manager
from pathlib import Path

from program import Program
from rig import HOME_VIEW, come_to_rest
from rules import (Texts, alike, faults, korean_faults, matching, reading, stale_texts, translated_kept_faults,
                   unlabelled)
import dialogs
import screens
from screens import ALL_PAGES, await_content, open_page
from surroundings import Display, Sandbox

LANGUAGES = ("ko", "en", "es")
# With a page open, the member chooses another language: the page must then read as a fresh start in it reads.
SWITCHES = {"en": "ko", "ko": "es"}
# The device's language that the program starts in: a device gives Korean or English, and the member chooses the rest.
DEVICE_LANGUAGE = {"ko": "ko", "en": "en", "es": "en"}
# The casting hub once more as a member sees it, whose buttons lead to each coach rather than to the sign-in.
screens.MEMBER_PAGES["Coaching as a member"] = screens.PAGES["Coaching"]
PAGES = {**ALL_PAGES, **screens.MEMBER_PAGES}
# Set before the workers start, which inherit them. Each worker imports `tree`, and with it its own connection to
# the accessibility bus, only once it runs.
around = {}


def choose_language(program, language):
    """As a member chooses the language in the top bar of the home view, where the device does not give it."""
    if program.evaluate("language-selector", "Lang.code") == language:
        return
    program.press("language-selector")
    program.press(f"language-{language}")
    program.wait(lambda: program.evaluate("language-selector", "Lang.code") == language, f"the language {language}")
    program.await_shown(HOME_VIEW, pictures=True)


def switch_language(program, language):
    """Chooses the language with a page open, as the top bar's menu chooses it. The button may lie under the page,
    where no click reaches it: the choice is made through the button itself, as its menu makes it."""
    def current():
        return program.evaluate("language-selector", "Lang.code", anywhere=True)

    program.evaluate("language-selector", f"model.choose({language!r})", anywhere=True)
    program.wait(lambda: current() == language, f"the language {language}")
    program.await_shown(pictures=True)
    program.ask("leave")
    come_to_rest(program)


def reach(page, language):
    """The program on a new guest's folders, showing `page` at rest with its pictures and the pointer outside."""
    environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LANGUAGE": DEVICE_LANGUAGE[language],
                   "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"]}
    program = Program(around["build"], tempfile.mkdtemp(dir=around["folder"]), around["display"], around["sandbox"],
                      environment=environment, awaited=[(HOME_VIEW, True)])
    try:
        program.frame_time(program.awaited[0])
        open_page(program, page, around["sandbox"], at_home=lambda shown: choose_language(shown, language))
        await_content(program)
        program.ask("leave")
        come_to_rest(program)
    except BaseException:
        program.kill()
        raise
    return program


def one_control(group, controls):
    """Whether the group is one control shown more than once: a key names what a control does."""
    keys = {(matching(node, controls) or {}).get("key") for node in group}
    return len(keys) == 1 and None not in keys and "" not in keys


def said(nodes):
    """What a page says, less what changes by itself: counts, times, progress and passing notices."""
    return {(node.role, node.spoken_name) for node in nodes
            if node.role not in {"progress bar", "alert", "scroll bar", "filler"}
            and not any(character.isdigit() for character in node.spoken_name)}


def outcome(page, language, place):
    """What a reader hears anew when pressing the control at `place` of its tree. What it no longer hears is
    left out: the page that a press covers may have been showing any of its changing tips."""
    import tree
    with reach(page, language) as program:
        app = tree.application(program.process.pid)
        before = said(tree.shown_nodes(app))
        tree.press(app, place)
        come_to_rest(program)
        return frozenset(said(tree.shown_nodes(app)) - before)


def read_texts(program, app):
    """What the page draws and what a reader hears of it, to be held against another reading."""
    import tree
    return reading(program.texts(), tree.shown_nodes(app))


def screen(job):
    """The faults of one page in one language, what the page reads, and what it reads after the member chooses the
    next language of SWITCHES with the page open."""
    import tree
    page, language = job
    readings = {}
    try:
        with reach(page, language) as program:
            app = tree.application(program.process.pid)
            nodes = tree.shown_nodes(app)
            controls = program.controls()
            found = faults(nodes, controls, language, around["texts"], page) + unlabelled(page, nodes, controls)
            drawn = program.texts()
            found += korean_faults(nodes, drawn, language) + translated_kept_faults(drawn, language, around["texts"], nodes)
            groups = [group for group in alike(nodes, controls, page) if not one_control(group, controls)]
            readings["fresh", language] = reading(drawn, nodes)
            if (switched := SWITCHES.get(language)) in around["languages"]:
                switch_language(program, switched)
                readings["before", switched] = readings["fresh", language]
                readings["switched", switched] = read_texts(program, app)
        for group in groups:
            # What a press does is the same in either language: a group that another language pressed is known.
            places = (page, tuple(node.place for node in group))
            if places not in around["differ"]:
                around["differ"][places] = len({outcome(page, language, node.place) for node in group}) > 1
            if around["differ"][places]:
                found.append(f"{len(group)} × {group[0].role} \"{group[0].spoken_name}\": alike, and open different things")
    except Exception as error:  # A page that cannot be reached is a fault of its own.
        found = [f"not read: {type(error).__name__}: {error}"]
    return [f"{language} {page}: {fault}" for fault in found], readings


def switch_faults(pages, readings):
    """Each text of a page that stays in the language before after the member chooses another with the page open,
    held against the page as it opened in the language chosen."""
    found = []
    for page in pages:
        for before, after in SWITCHES.items():
            if (page, "switched", after) in readings and (fresh := readings.get((page, "fresh", after))):
                stale = stale_texts(readings[page, "before", after], readings[page, "switched", after], fresh,
                                    around["texts"], (before, after))
                found += [f"{before} → {after} {page}: {fault}" for fault in stale]
    return found


def dialog(language, before=None):
    """The faults of the toolkit's open dialog, opened from its page in `language`, or in `before` and then switched to
    `language`."""
    import tree
    try:
        with reach(dialogs.PAGE, before or language) as program:
            if before:
                switch_language(program, language)
            dialogs.prepare(program.home)
            app = tree.application(program.process.pid)
            program.press(dialogs.OPENS)
            deadline = time.monotonic() + program.patience
            while not (nodes := dialogs.dialog_nodes(tree.shown_nodes(app))) and time.monotonic() < deadline:
                time.sleep(0.2)
            found = dialogs.dialog_faults(nodes, language)
    except Exception as error:
        found = [f"not read: {type(error).__name__}: {error}"]
    shown = f"{before} → {language}" if before else language
    return [f"{shown} the open dialog of {dialogs.PAGE}: {fault}" for fault in found]


def job(arguments):
    """A screen's faults and what it read, or the dialog's faults: `page` is then ("dialog", the language that the
    member switched from, or none)."""
    page, language = arguments
    if isinstance(page, tuple):
        return dialog(language, page[1]), {}
    return screen(arguments)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("--page", action="append", default=[], metavar="NAME",
                        help="only this row of tools/bench/screens.py; again for more")
    parser.add_argument("--language", action="append", choices=LANGUAGES, default=[])
    parser.add_argument("--jobs", type=int, default=os.cpu_count() // 2)
    arguments = parser.parse_args()
    if unknown := set(arguments.page) - set(PAGES):
        parser.error(f"no such page: {', '.join(unknown)}")
    build = arguments.build.resolve()
    # A language at a time, so that the second mostly finds what the first pressed.
    jobs = [(page, language) for language in arguments.language or LANGUAGES for page in arguments.page or PAGES]
    # The toolkit's dialog, whose words and cells are the toolkit's own, in each language, and once more after the
    # member has chosen another language with the program open.
    if not arguments.page or dialogs.PAGE in arguments.page:
        jobs += [(("dialog", None), language) for language in arguments.language or LANGUAGES]
        jobs += [(("dialog", before), after) for before, after in SWITCHES.items()
                 if not arguments.language or after in arguments.language]
    with tempfile.TemporaryDirectory(prefix="screen-reader-", dir=build) as folder, Display() as display:
        with Sandbox(build, Path(folder, "service")) as sandbox:
            around.update(build=build, folder=folder, display=display, sandbox=sandbox,
                          languages=arguments.language or LANGUAGES,
                          texts=Texts(Path(__file__).parents[2] / "translations"))
            with Manager() as shared, ProcessPoolExecutor(arguments.jobs) as workers:
                around["differ"] = shared.dict()
                found, readings = [], {}
                for (page, _), (lines, read) in zip(jobs, workers.map(job, jobs)):
                    found += lines
                    readings.update({(page, *key): texts for key, texts in read.items()})
    found += switch_faults(arguments.page or PAGES, readings)
    for line in found:
        print(line)
    print(f"{len(jobs)} screens read, {len(found)} faults.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
