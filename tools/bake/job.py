"""The unit of work that the baker schedules, and what its rules share."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A source that cannot be baked; the message says why."""


@dataclass
class Job:
    """Makes one baked file. It runs again only when its `recipe` changes or the file is gone."""

    output: str  # relative to the baked folder
    recipe: bytes  # everything that the output depends on
    make: Callable[[Path], None]  # writes the output to the path that it is given


def run(*command, stdin=None, report=False):
    """Runs a tool and returns what it printed (to stderr, if `report`); its failure becomes a BakeError."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stderr if report else result.stdout


def write_job(output, content):
    """A job whose output is `content` as it stands."""
    return Job(output, content, lambda path: path.write_bytes(content))
