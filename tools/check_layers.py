#!/usr/bin/env python3
"""Holds the includes of src/ to the floors of docs/ARCHITECTURE.md."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# From the ground floor up. A file belongs to the last entry that its path starts with.
FLOORS = ["engine/", "util/", "services/", "data/", "shell/", "rescue/", "stage/", "screens/", "shell/scenes/", "main.cpp"]
# These floors know nothing of the game, not even in their .cpp files.
SEALED = {"engine/", "util/"}
PLATFORM_LIBRARY = re.compile(r"SDL|box2d/|pango/|cairo|sqlite3|curl/")
INCLUDE = re.compile(r'^#include ([<"])(.+?)[>"]', re.MULTILINE)


def floor_of(path):
    return max((index for index, floor in enumerate(FLOORS) if path.startswith(floor)), default=None)


def faults_of(file):
    path = file.relative_to(SOURCES).as_posix()
    floor = floor_of(path)
    if floor is None:
        yield f"{path} is on no floor"
        return
    is_header = file.suffix == ".h"
    for bracket, target in INCLUDE.findall(file.read_text(encoding="utf-8")):
        if bracket == "<":
            if floor > 0 and is_header and PLATFORM_LIBRARY.match(target):
                yield f"{path} shows <{target}> outside the engine"
        elif floor_of(target) is None:
            yield f'{path} must include "{target}" by its path from src/'
        elif floor_of(target) > floor and (is_header or FLOORS[floor] in SEALED):
            yield f'{path} includes "{target}" from a floor above'


faults = [fault for file in sorted(SOURCES.rglob("*")) if file.suffix in (".h", ".cpp") for fault in faults_of(file)]
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
