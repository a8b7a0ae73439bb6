#!/usr/bin/env python3
"""lint_qml.py BUILD_FOLDER: runs qmllint over src/ and fails on any warning but those it cannot get right."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
QT = Path("/usr/lib/qt6")
# Items found at run time (a parent, a loader's item) have no static type, and it does not know a list's methods.
# An id inside a background and an animation on a property with a first value are both meant.
UNDECIDABLE = re.compile(
    r'not found on type "(QQuickItem|QObject|QVariantList|QStringList)"|Cannot defer property|Cannot combine value source'
)


def is_false_alarm(warning, code):
    if warning["type"] == "info" or UNDECIDABLE.search(warning["message"]):
        return True
    if warning["message"].startswith("Unqualified access"):
        # The qmllint of Qt 6.4 does not know a file's ids inside its delegates.
        line = code.splitlines()[warning["line"] - 1]
        name = re.match(r"\w+", line[warning["column"] - 1 :])
        return bool(name and re.search(rf"\bid: {name[0]}\b", code))
    return False


def lint(files, options):
    with tempfile.NamedTemporaryFile() as report:
        subprocess.run([QT / "bin/qmllint", "--json", report.name, *options, *files], check=False)
        results = json.load(report)["files"]
    problems = []
    for result in results:
        path = Path(result["filename"])
        for warning in result["warnings"]:
            if not is_false_alarm(warning, path.read_text("utf-8")):
                problems.append(f"{path.relative_to(ROOT)}:{warning.get('line', 0)}: {warning['message'].strip()}")
    return problems


def describe_types(build, modules):
    """Writes the modules' type descriptions anew. moc records a base class without its namespace, as it was
    written, so in the build's own descriptions our classes have lost their bases."""
    paths = [path for path in build.glob("src/*/meta_types/*_metatypes.json") if "plugin" not in path.name]
    metatypes = {path.parts[-3]: json.loads(path.read_text() or "[]") for path in paths}
    classes = [entry for files in metatypes.values() for file in files for entry in file.get("classes", [])]
    qualified = {entry["className"]: entry["qualifiedClassName"] for entry in classes}
    for entry in classes:
        for base in entry.get("superClasses", []):
            base["name"] = qualified.get(base["name"], base["name"])
    for module, files in metatypes.items():
        (modules / f"{module}.json").write_text(json.dumps(files))

    for description in modules.glob("Starvale/*/sv_*.qmltypes"):
        module = description.stem.removeprefix("sv_")
        foreign = (build / f"src/{module}/qmltypes/sv_{module}_foreign_types.txt").read_text().split("=")[1].strip()
        known = [path for path in foreign.split(",") if "qt6sv_" not in path]
        known += [str(modules / f"{other}.json") for other in metatypes if other != module]
        options = [f"--import-name=Starvale.{description.parent.name}", "--major-version=1", "--minor-version=0"]
        options += [f"--generate-qmltypes={description}", f"--foreign-types={','.join(known)}", "-o", os.devnull]
        subprocess.run([QT / "libexec/qmltyperegistrar", *options, modules / f"{module}.json"], check=True)


def main():
    build = Path(sys.argv[1])
    files = sorted(ROOT.glob("src/**/*.qml"))
    batches = [files[first : first + 16] for first in range(0, len(files), 16)]
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(os.cpu_count()) as pool:
        modules = shutil.copytree(build / "qml", Path(folder) / "qml")
        describe_types(build, modules)
        problems = sum(pool.map(lambda batch: lint(batch, ["-I", modules]), batches), [])
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
