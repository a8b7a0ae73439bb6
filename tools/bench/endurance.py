"""What a long sitting leaves behind."""
import itertools
import os
import time
from pathlib import Path

from rig import HOME_VIEW, Row, memory
from screens import PAGES, await_content

# Idle workers of Qt and of GStreamer end after this long, counted from their last task.
POOL_EXPIRY = 30


def visit(program, name):
    way, key = PAGES[name]
    for step in way:
        program.press(step)
    program.await_shown(key)
    await_content(program)
    if program.shows("overlay-home"):
        program.press("overlay-home")
    else:
        program.press("pc-home")
    program.await_shown(HOME_VIEW)


def sign_in_and_out(program, sandbox):
    program.press("pc-account")
    program.type("login-email", sandbox.email)
    program.type("login-password", sandbox.password)
    program.press("email-submit")
    program.wait(lambda: program.shows("login-continue"), "the member's page")
    program.press("login-sign-out")
    program.wait(lambda: program.evaluate("pc-shell", "!model.member"), "the guest's shell")


def work(rig, program, pages, account_changes):
    names = itertools.cycle(PAGES)
    for _ in range(account_changes // 2):
        for name in itertools.islice(names, pages * 2 // account_changes):
            visit(program, name)
        sign_in_and_out(program, rig.sandbox)


def pool_workers(process):
    def name(task):
        try:
            return (task / "comm").read_text()
        except FileNotFoundError:
            return "ended"
    return sum(name(task).startswith("Thread (pooled)") for task in (process / "task").iterdir())


def holdings(program):
    """Once Qt's pools are empty, or at the latest a minute after their expiry, when one is stuck."""
    process = Path(f"/proc/{program.process.pid}")
    time.sleep(POOL_EXPIRY)
    deadline = time.monotonic() + 60
    while pool_workers(process) and time.monotonic() < deadline:
        time.sleep(1)
    files = [os.readlink(link) for link in (process / "fd").iterdir()]
    return {"memory": memory(program), "threads": len(os.listdir(process / "task")), "descriptors": len(files),
            "players": sum(".mp4" in file for file in files)}


def endurance(rig):
    with rig.starvale() as program:
        work(rig, program, pages=4 * len(PAGES), account_changes=4)
        before = holdings(program)
        work(rig, program, pages=200, account_changes=20)
        after = holdings(program)
    yield Row("Memory after 200 pages and 20 account changes", after["memory"], "MiB", before["memory"], 1.1)
    for kind in ("threads", "descriptors"):
        yield Row(f"… {kind} left", after[kind] - before[kind], "", limit=0)
    yield Row("… players left", after["players"], "", limit=0)
