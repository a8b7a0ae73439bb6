"""What every measurement shares: the programs under test, readings from /proc, and the row of the table."""
import os
import statistics
import tempfile
import time
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path

from program import Program

HOME_VIEW = "pc-home-view"


@dataclass
class Row:
    what: str
    measured: float
    unit: str
    floor: float = None
    #: The most that the ratio to the floor may be, or without a floor the figure itself; None for a detail.
    limit: float = None

    @property
    def figure(self):
        return self.measured if self.floor is None else self.measured / self.floor


def medians(samples):
    """Of a list of dictionaries, key by key."""
    return {key: statistics.median(sample[key] for sample in samples) for key in samples[0]}


def memory(program, kind="Pss"):
    """In MiB. The proportional size shrinks when other programs use the same libraries; "Rss" does not."""
    lines = Path(f"/proc/{program.process.pid}/smaps_rollup").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith(kind + ":")) / 1024


def processor_seconds(program):
    fields = Path(f"/proc/{program.process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def frames_within(program, seconds):
    before = program.ask("frames")
    time.sleep(seconds)
    return program.ask("frames") - before


def come_to_rest(program):
    """Waits for a short time without a frame, but not for ever: some pages move."""
    for _ in range(15):
        if frames_within(program, 0.3) == 0:
            return


class Rig:
    def __init__(self, build, folder, display, sandbox, runs, pages=()):
        self.build, self.folder, self.display, self.sandbox, self.runs = build, folder, display, sandbox, runs
        self.pages = pages

    def chosen(self, table):
        """The names of `table`, or only those that were asked for."""
        return [name for name in table if not self.pages or name in self.pages]

    def new_folder(self):
        return Path(tempfile.mkdtemp(dir=self.folder))

    def repeat(self, measure):
        """The medians of what `measure` gives. A first run fills the system's caches and is not counted."""
        return medians([measure() for _ in range(self.runs + 1)][1:])

    def starvale(self):
        """The real program, on a new guest's folders. `awaited` has its first frame and its home view."""
        return Program(self.build, self.new_folder(), self.display, self.sandbox,
                       awaited=[("", False), (HOME_VIEW, True)])

    def floor(self, view="Label.qml", *arguments):
        command = [self.build / "bin/starvale-bench-floor", Path(__file__).with_name(view), *arguments]
        return Program(self.build, self.new_folder(), self.display, command=command, awaited=[()])

    def measure_floor(self):
        with self.floor() as program:
            start = program.frame_time(program.awaited[0]) - program.started
            come_to_rest(program)
            return {"floor": start, "floor memory": memory(program), "floor resident": memory(program, "Rss")}

    @cached_property
    def floor_start(self):
        return self.repeat(self.measure_floor)["floor"]
