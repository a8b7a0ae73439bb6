"""Measures the release program against floors of the same run, and prints a table (docs/speed.md)."""
import argparse
import os
import tempfile
from pathlib import Path

from endurance import endurance
from rig import Rig
from screens import ALL_PAGES, console, pages, rest, start
from storage import download, review, store
from surroundings import Display, Sandbox

GROUPS = {group.__name__: group for group in (start, pages, store, review, download, console, rest, endurance)}


def show(row):
    def amount(value):
        return f"{value:.3g} {row.unit}".strip()

    cells = [row.what, amount(row.measured), "", "", "", ""]
    if row.floor is not None:
        cells[2:4] = amount(row.floor), f"{row.figure:.2f}"
    if row.limit is not None:
        cells[4:] = f"≤ {row.limit}", "yes" if row.figure <= row.limit else "**no**"
    print("|", " | ".join(cells), "|", flush=True)


def main():
    parser = argparse.ArgumentParser(prog="./bench", description=__doc__)
    parser.add_argument("build", type=Path, help=argparse.SUPPRESS)
    parser.add_argument("groups", nargs="*", metavar="GROUP", help=f"of {', '.join(GROUPS)}; by default all")
    parser.add_argument("--runs", type=int, default=5, help="how many runs a median is taken of")
    parser.add_argument("--page", action="append", default=[], metavar="NAME",
                        help="only this row of the pages and rest groups (tools/bench/screens.py); again for more")
    arguments = parser.parse_intermixed_args()
    if unknown := set(arguments.groups) - set(GROUPS):
        parser.error(f"no such group: {', '.join(unknown)}")
    if unknown := set(arguments.page) - set(ALL_PAGES):
        parser.error(f"no such page: {', '.join(unknown)}")
    build = arguments.build.resolve()

    load = os.getloadavg()[0]
    print("| What | Measured | Floor | Ratio | Target | Holds |\n|---|--:|--:|--:|--:|---|", flush=True)
    # Beside the build, since the temporary folder may be in memory, where a flush to disk costs nothing.
    with tempfile.TemporaryDirectory(prefix="bench-", dir=build) as folder, Display() as display:
        with Sandbox(build, Path(folder, "service")) as sandbox:
            rig = Rig(build, folder, display, sandbox, arguments.runs, arguments.page)
            for name in arguments.groups or GROUPS:
                for row in GROUPS[name](rig):
                    show(row)
    print(f"\nMedians of {arguments.runs} runs on {os.cpu_count()} cores; "
          f"load average {load:.1f} before and {os.getloadavg()[0]:.1f} after.")


if __name__ == "__main__":
    main()
