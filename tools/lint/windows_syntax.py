#!/usr/bin/env python3
"""windows_syntax.py BUILD_FOLDER [SOURCE...]: compiles the product for Windows, syntax only.

It finds what only Linux has. The headers are MinGW's and this machine's Qt; the libraries' flags and the list to
precompile come from the configured build. Ninja keeps a stamp a source, so a later run looks only at what changed.
"""
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LINUX_ONLY = ("runner/linux/", "runner/engine/top_level_view.cpp")
# Libraries whose headers lie among glibc's, which must stay out of sight.
SYSTEM_LIBRARIES = ("curl", "nlohmann", "qt6keychain")
# Precompiled on top of the build's list: most sources include these, and their templates are slow to instantiate.
COMMON_HEADERS = ("base/async/background.h", "cloud/api/cloud_api.h", "platform/platform.h",
                  "ui/navigation/screen_model.h")

RULES = """
rule precompile
  command = $compile -x c++-header -fpch-instantiate-templates -MD -MF $out.d $in -o $out
  depfile = $out.d
  deps = gcc
  description = Precompiling for Windows
rule check
  command = $compile -fsyntax-only -include-pch common.pch -MD -MF $out.d -MT $out $in && touch $out
  depfile = $out.d
  deps = gcc
  description = $out
"""


def escaped(path):
    return re.sub(r"([$ :])", r"$\1", str(path))


def output_of(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


def library_flags(build):
    flags = {}
    for entry in json.loads((build / "compile_commands.json").read_text()):
        if Path(entry["file"]).is_relative_to(ROOT / "src"):
            flags.update(dict.fromkeys(re.findall(r"-isystem ?/\S+|-DQT_\w+_LIB\b", entry["command"])))
    return [re.sub(r"(?<=mkspecs/)\S+", "win32-clang-g++", flag.replace(" ", "")) for flag in flags]


def link_system_libraries(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name in SYSTEM_LIBRARIES:
        for parent in (Path("/usr/include"), *Path("/usr/include").glob("*-linux-gnu")):
            if (parent / name).is_dir() and not (folder / name).exists():
                (folder / name).symlink_to(parent / name)


def write_common_header(build, path):
    libraries = (build / "CMakeFiles/starvale_precompiled.dir/cmake_pch.hxx").read_text()
    lines = re.findall(r"#include <.+>\n", libraries) + [f'#include "{header}"\n' for header in COMMON_HEADERS]
    if not path.exists() or path.read_text() != "".join(lines):
        path.write_text("".join(lines))


def compile_command(build, work):
    standard = Path(output_of("x86_64-w64-mingw32-g++-posix", "-print-file-name=include")) / "c++"
    return shlex.join([
        "clang++-19", "--target=x86_64-w64-mingw32", "-std=c++20", "-nostdinc++",
        "-Wall", "-Wextra", "-Werror", "-Wno-missing-field-initializers", "-Wno-deprecated-declarations",
        "-DUNICODE", "-D_UNICODE", "-DNOMINMAX", "-DWIN32_LEAN_AND_MEAN", "-DSV_BUILDING_ENGINE",
        f"-I{ROOT}/src", f"-I{ROOT}/runner", f"-isystem{standard}", f"-isystem{standard}/x86_64-w64-mingw32",
        f"-isystem{work}/include", *sorted(library_flags(build))])


def main():
    build = Path(sys.argv[1]).resolve()
    work = build / "windows-syntax"
    link_system_libraries(work / "include")

    found = (path.relative_to(ROOT) for folder in ("src", "runner") for path in (ROOT / folder).rglob("*.cpp"))
    sources = sorted(source for source in found if not str(source).startswith(LINUX_ONLY))
    write_common_header(build, work / "common.h")
    (work / "build.ninja").write_text("\n".join([
        f"compile = {compile_command(build, work).replace('$', '$$')}", RULES,
        "build common.pch: precompile common.h",
        *(f"build {escaped(source)}: check {escaped(ROOT / source)} | common.pch" for source in sources), ""]))

    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count())
    return subprocess.run(["ninja", "--quiet", "-k0", "-j", jobs, *sys.argv[2:]], cwd=work).returncode


if __name__ == "__main__":
    sys.exit(main())
