"""What the real program needs around it: a screen and a service. Each is a context manager."""
import os
import re
import subprocess
from pathlib import Path


class Process:
    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


class Display(Process):
    """A private X server of 1920 x 1080."""

    def __init__(self):
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self.process.stdout.readline().strip()


class Sandbox(Process):
    """starvale-sandbox with its state in `folder`; `email` and `password` are its seeded member's."""

    def __init__(self, build, folder):
        self.folder = Path(folder)
        self.settings = self.folder / "settings.json"
        self.certificate = self.folder / "certificate.pem"
        self.process = subprocess.Popen(
            [Path(build, "bin/starvale-sandbox"), "--dir", folder, "--file-store", Path(build, "file-store")],
            stdout=subprocess.PIPE, text=True, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        greeting = "".join(self.process.stdout.readline() for _ in range(3))
        self.email, self.password = re.search(r"e-mail (\S+) and password (\S+)", greeting).groups()
