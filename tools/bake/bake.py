#!/usr/bin/env python3
"""Bakes the resources folder into the files that the game loads: bake.py SOURCES BAKED.

Drawings become PNG, sound recipes become audio, and everything else is copied. Files and folders whose
names begin with an underscore are ingredients of others and are not baked by themselves.
"""

import hashlib
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import drawings
import sounds
from job import BakeError, write_job

RULES = {**drawings.RULES, **sounds.RULES}
LEDGER = ".baked.json"
SOURCE_ERRORS = (BakeError, OSError, ValueError, KeyError, SyntaxError)


def copy(source, root):
    path = source.relative_to(root)
    # Templates are loaded by their bare names; the folders under templates/ only keep the sources tidy.
    output = path.name if path.parts[0] == "templates" else path.as_posix()
    return [write_job(output, source.read_bytes())]


def plan(root, errors):
    """Maps each output to its source and job."""
    jobs = {}
    for source in sorted(root.rglob("*")):
        if source.is_dir() or any(part.startswith(("_", ".")) for part in source.relative_to(root).parts):
            continue
        rule = next((rule for ending, rule in RULES.items() if source.name.endswith(ending)), copy)
        try:
            for job in rule(source, root):
                if job.output in jobs:
                    raise BakeError(f"{job.output} is also made by {jobs[job.output][0]}")
                jobs[job.output] = (source, job)
        except SOURCE_ERRORS as error:
            errors.append(f"{source}: {error}")
    return jobs


def read_ledger(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def main(root, baked):
    errors = []
    jobs = plan(root, errors)
    before = read_ledger(baked / LEDGER)
    after = {}

    def bake(source, job):
        digest = hashlib.sha1(job.recipe).hexdigest()
        path = baked / job.output
        try:
            if before.get(job.output) != digest or not path.exists():
                path.parent.mkdir(parents=True, exist_ok=True)
                job.make(path)
            after[job.output] = digest
        except SOURCE_ERRORS as error:
            errors.append(f"{source}: {error}")

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for task in [pool.submit(bake, *entry) for entry in jobs.values()]:
            task.result()
    for stale in before.keys() - after.keys():
        (baked / stale).unlink(missing_ok=True)
    baked.mkdir(parents=True, exist_ok=True)
    (baked / LEDGER).write_text(json.dumps(after))

    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
