"""Starts the real program and drives it from outside, through the probe plug-in (docs/speed.md)."""
import json
import os
import socket
import subprocess
import time
from pathlib import Path


class Gone(Exception):
    """The program has ended."""


class Program:
    """A `key` is a control's objectName. Whatever waits raises TimeoutError when it waits in vain.

    `home` holds all that the program stores, and its output as program.log. `awaited` are the arguments of the
    `expect_frame` calls that must be in place before the first frame; `self.awaited` has their tickets.
    """

    patience = 30

    def __init__(self, build, home, display, sandbox=None, environment=None, command=None, awaited=()):
        self.home = Path(home)
        self.home.mkdir(parents=True, exist_ok=True)
        self.socket, theirs = socket.socketpair()
        self.unread, self.answers, self.sent = b"", {}, 0
        self.awaited = [self.expect_frame(*arguments) for arguments in awaited]
        variables = {
            "PATH": os.environ["PATH"], "HOME": str(home), "STARVALE_HOME": str(home), "LC_ALL": "C.UTF-8",
            "XDG_RUNTIME_DIR": str(home), "DISPLAY": display.name, "LIBGL_ALWAYS_SOFTWARE": "1",
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            # The caches of fonts, shaders and media plug-ins stay the developer's: they take seconds to fill.
            "XDG_CACHE_HOME": os.environ.get("XDG_CACHE_HOME", str(Path.home() / ".cache")),
            "QT_PLUGIN_PATH": str(Path(build, "probe")),
            "QT_QPA_GENERIC_PLUGINS": f"starvale-probe:{theirs.fileno()}",
            **({"STARVALE_SETTINGS": str(sandbox.settings)} if sandbox else {}), **(environment or {})}
        self.home.chmod(0o700)
        with theirs, open(self.home / "program.log", "ab") as log:
            self.started = time.monotonic()
            self.process = subprocess.Popen(command or [Path(build, "bin/starvale")], env=variables, cwd=home,
                                            pass_fds=[theirs.fileno()], stdout=log, stderr=log)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.socket.close()

    def send(self, do, **arguments):
        self.sent += 1
        try:
            self.socket.sendall(json.dumps({"id": self.sent, "do": do, **arguments}).encode() + b"\n")
        except OSError as error:
            raise Gone() from error
        return self.sent

    def answer(self, ticket):
        self.socket.settimeout(self.patience)
        while ticket not in self.answers:
            try:
                received = self.socket.recv(1 << 16)
            except ConnectionError as error:
                raise Gone() from error
            if not received:
                raise Gone()
            *lines, self.unread = (self.unread + received).split(b"\n")
            self.answers.update((answer["id"], answer) for answer in map(json.loads, lines))
        answer = self.answers.pop(ticket)
        if "error" in answer:
            raise RuntimeError(answer["error"])
        return answer

    def ask(self, do, **arguments):
        return self.answer(self.send(do, **arguments))["value"]

    def wait(self, condition, what="the condition"):
        """Gives the first value of `condition()` that is true."""
        deadline = time.monotonic() + self.patience
        while not (value := condition()):
            if time.monotonic() > deadline:
                raise TimeoutError(f"Waited in vain for {what}")
            time.sleep(0.02)
        return value

    def expect_frame(self, key="", pictures=False, redraw=False):
        """A ticket for the next frame that shows `key` and, with `pictures`, none that is still loading."""
        return self.send("frame", key=key, pictures=pictures, redraw=redraw)

    def frame_time(self, ticket):
        """Waits for that frame and gives its time.monotonic()."""
        return self.answer(ticket)["time"]

    def await_shown(self, key="", pictures=False):
        self.frame_time(self.expect_frame(key, pictures, redraw=True))

    def keys(self):
        return self.ask("keys")

    def controls(self):
        """Each shown button, field, slider and drop-down: its "key", "type", "rect" on the screen (x, y, width,
        height), whether it is "enabled" and, for a toggle, whether it is "checked"."""
        return self.ask("controls")

    def texts(self):
        """Each drawn text: what it says as "text", its "rect" on the screen, and "within", the names of the QML
        documents around it, the one that declares it first."""
        return self.ask("texts")

    def shows(self, key):
        return key in self.keys()

    def evaluate(self, key, expression, anywhere=False):
        """A QML expression in the scope of that item, such as "model.busy"; None while it does not show, unless
        `anywhere` lets it be an item that a page above covers."""
        return self.ask("evaluate", key=key, value=expression, **({"anywhere": True} if anywhere else {}))

    def open(self, destination, arguments=None):
        """Opens a destination by its route name, as no control may, with the route's default arguments or with
        those of the dictionary `arguments`; gives the time.monotonic() of the command that opened it."""
        def ask():
            sent = time.monotonic()
            return self.ask("open", value=destination, **({"arguments": arguments} if arguments else {})) and sent
        return self.wait(ask, destination)

    def press(self, key):
        """Waits until the control is laid out and enabled, and clicks it."""
        def click():
            self.await_shown(key)
            return self.ask("click", key=key)
        self.wait(click, key)

    def type(self, key, text):
        self.press(key)
        self.ask("type", value=text)
