#!/usr/bin/env python3
"""Loads cloud saves that claim a class of millions of members through the settings popup, by touch.

Each must end in the notice that the save could not be loaded, with the progress as it was, the settings still
working and the game's peak memory well under what such a claim would take. The first and the last run under a
1 GiB limit on the address space, as a small phone would have.
"""

import argparse
import json
import resource
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

MiB = 1 << 20
GiB = 1 << 30
PEAK_MEGABYTES = 200

PLAY = """allow-errors
pref localUserData {"isFirstPlay":false,"lastLoginDate":"2026-03-01T00:00:00"}
pref userData {"coin":500,"cash":7}
pref level [{"level":1,"state":2},{"level":2,"state":1}]
until scene SceneLobby
remember record:userData
remember record:level
remember record:spy
tap UILobbyLeftButton.m_btnOption
tap UIPopupSetting.m_btnLoad
tap UIPopupNotice.m_btnYes
until popup UIPopupNotice 5
wait 0.5
print text:UIPopupNotice.m_textContents
tap UIPopupNotice.m_btnOK
until popup UIPopupSetting 5
expect coin 500
expect cash 7
expect-same record:userData
expect-same record:level
expect-same record:spy
tap UIPopupSetting.m_btnBGM
expect record:setting {"EnableBGM":false,"EnableSFX":true,"language":0}
tap UIPopupSetting.m_btnLanguage
expect text:UIPopupSetting.m_textLanguage 한국어
tap UIPopupSetting.m_btnClose
until popup none 5
print peak-memory
"""


HEADER = "<BiiiiBiBci"
HEADER_BYTES = struct.calcsize(HEADER)


def class_of_many_members(path, members, size):
    """A stream of `size` bytes that begins one class of `members` members, each named nothing."""
    header = struct.pack(HEADER, 0, 1, -1, 1, 0, 4, 1, 1, b"A", members)
    with open(path, "wb") as file:
        file.write(header)
        file.truncate(size)


def limit_address_space(limit):
    return lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)) if limit else None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the carom-playtest program")
    parser.add_argument("translations", type=Path, help="the game's translate.json")
    options = parser.parse_args()

    rows = json.loads(options.translations.read_text(encoding="utf-8"))
    refused = next(row["EN"] for row in rows if row["Item"] == "Normal97")

    # Each case: bytes, members named, address space, notice, and how many megabytes the game may grow by over a
    # small file that is no save. Refused unread, a file costs nothing; read as far as its bytes bear out, the reader
    # holds some 48 bytes for each.
    cases = [
        (10, 0, GiB, refused, 0),
        (30_000_000, 30_000_000, GiB, refused + "\nReadError", 5),
        (300_000_000, 300_000_000, None, refused + "\nReadError", 5),
        # As large as a save may be, so that the reader itself must refuse the count, or read as far as it is borne
        # out: each member takes at least two bytes.
        (MiB, MiB, GiB, refused, 50),
        (MiB, (MiB - HEADER_BYTES) // 2, GiB, refused, 50),
    ]
    faults = []
    baseline = None
    with tempfile.TemporaryDirectory() as folder:
        script = Path(folder) / "load.play"
        script.write_text(PLAY, encoding="utf-8")
        for number, (size, members, limit, notice, growth) in enumerate(cases):
            profile = Path(folder) / f"profile{number}"
            (profile / "cloud").mkdir(parents=True)
            class_of_many_members(profile / "cloud" / "saveFile", members, size)
            run = subprocess.run([options.playtest, "--profile", profile, script], capture_output=True, text=True,
                                 preexec_fn=limit_address_space(limit))
            name = f"{size:,} bytes naming {members:,} members" + (f", {limit // MiB} MiB of address space" if limit
                                                                    else "")
            lines = run.stdout.rstrip("\n").split("\n")
            if run.returncode != 0:
                faults.append(f"{name}: the play failed\n{run.stdout}{run.stderr}")
                continue
            shown, peak = "\n".join(lines[:-1]), int(lines[-1])
            baseline = peak if baseline is None else baseline
            errors = [line for line in (profile / "carom.log").read_text(encoding="utf-8").splitlines()
                      if "[error]" in line]
            print(f"{name}: peak {peak} MB; notice {shown!r}; {errors[-1] if errors else 'nothing logged'}")
            if shown != notice:
                faults.append(f"{name}: the notice reads {shown!r}, not {notice!r}")
            if peak >= PEAK_MEGABYTES or peak > baseline + growth:
                faults.append(f"{name}: a peak of {peak} MB, where {baseline} MB were held without it")
            if len(errors) != 1 or "saveFile" not in errors[0]:
                faults.append(f"{name}: the log does not name the file in one error: {errors}")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
