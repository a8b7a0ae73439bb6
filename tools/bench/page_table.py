#!/usr/bin/env python3
"""Prints the page table of the benchmark as JSON, for the journey that opens every page: one object a page with its
name, the destination that opens it by name (none for a page reached from the home view), that route's arguments,
the controls to press, the page's key and whether it needs a member."""
import json
import sys
from pathlib import Path

sys.path[:0] = [str(Path(__file__).parent), str(Path(__file__).parents[1] / "probe")]
from screens import MEMBER_PAGES, PAGES, ROUTE_PAGES  # noqa: E402


def rows():
    for table in (PAGES, MEMBER_PAGES):
        for name, (way, key) in table.items():
            yield {"name": name, "way": way, "key": key, "member": table is MEMBER_PAGES}
    for name, route in ROUTE_PAGES.items():
        yield {"name": name, "destination": route.destination, "arguments": route.arguments,
               "way": list(route.way), "key": route.key, "member": True}


if __name__ == "__main__":
    Path(sys.argv[1]).write_text(json.dumps(list(rows()), ensure_ascii=False, indent=1), "utf-8")
