#!/usr/bin/env python3
"""Has the game upload a cloud save, and reads it with nrbf_read.py rather than with the game's own reader.

Both it and a payload from another writer must be whole streams that hold 1234 coins, 77 cash and three levels
cleared, and every record that the other writer's holds must have the same classes, libraries and members in ours.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

import nrbf_read
from nrbf_read import Reference

COMPLETE = 2
PLAY = """pref localUserData {"isFirstPlay":false,"lastLoginDate":"2026-03-01T00:00:00"}
pref userData {"coin":1234,"cash":77,"clearLevel":3}
pref level [{"level":1,"state":2},{"level":2,"state":2},{"level":3,"state":2},{"level":4,"state":1}]
until scene SceneLobby
tap UILobbyLeftButton.m_btnOption
tap UIPopupSetting.m_btnSave
tap UIPopupNotice.m_btnOK
"""


class Payload:
    def __init__(self, name, data):
        self.name = name
        try:
            self.objects, root = nrbf_read.read(data)
        except nrbf_read.FormatError as error:
            sys.exit(f"{name}: {error}")
        self.root = self.objects[root]
        pairs = self.objects[self.root["members"]["KeyValuePairs"].id]["array"]
        self.pairs = {self.text(pair["members"]["key"]): pair for pair in map(self.open, pairs)}

    def open(self, value):
        return self.objects[value.id]

    def text(self, value):
        text = self.open(value)
        if not isinstance(text, str):
            sys.exit(f"{self.name}: a key that is not a string")
        return text

    def record(self, key):
        """The record under that key, as JSON."""
        return nrbf_read.to_json(self.objects, self.pairs[key]["members"]["value"].id)

    def shapes(self, start, skip=()):
        """Every class and array type that can be reached from there, not through `skip`."""
        found = set()
        waiting = [start]
        seen = set(skip)
        while waiting:
            value = waiting.pop()
            if not isinstance(value, Reference) or value.id in seen:
                continue
            seen.add(value.id)
            body = self.open(value)
            if isinstance(body, str):
                continue
            if "array" in body:
                found.add(json.dumps({"array of": body["items"]}))
                waiting += body["array"]
            else:
                layout = body["layout"]
                found.add(json.dumps({key: layout[key] for key in ("class", "library", "names", "types")}))
                waiting += body["members"].values()
        return found

    def envelope(self):
        """The dictionary's own classes, without what its entries hold."""
        values = {pair["members"]["value"].id for pair in self.pairs.values()}
        return self.shapes(Reference(self.root["id"]), values)

    def check_values(self):
        user = self.record("userData")["members"]
        levels = self.record("level")["members"]
        cleared = [
            level["members"]["level"]
            for level in levels["_items"]["array"][: levels["_size"]]
            if level["members"]["state"]["members"]["value__"] == COMPLETE
        ]
        if (user["coin"], user["cash"], cleared) != (1234, 77, [1, 2, 3]):
            sys.exit(f"{self.name}: {user['coin']} coins, {user['cash']} cash and levels {cleared} cleared")


def upload(playtest, folder):
    script = folder / "upload.play"
    script.write_text(PLAY)
    subprocess.run([playtest, "--profile", folder / "profile", script], check=True)
    return (folder / "profile" / "cloud" / "saveFile").read_bytes()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the carom-playtest program")
    parser.add_argument("foreign", type=Path, help="a payload that another writer made")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        data = upload(options.playtest, Path(folder))
    for wrong in (data[:-1], data + b"\0"):
        try:
            nrbf_read.read(wrong)
            sys.exit("The reader takes a stream that is cut short or runs on")
        except nrbf_read.FormatError:
            pass

    ours = Payload("ours", data)
    foreign = Payload(options.foreign.name, options.foreign.read_bytes())
    for payload in (ours, foreign):
        payload.check_values()

    if ours.envelope() != foreign.envelope():
        sys.exit(f"The dictionaries differ: {sorted(ours.envelope() ^ foreign.envelope())}")
    missing = foreign.pairs.keys() - ours.pairs.keys()
    if missing:
        sys.exit(f"Ours has no {sorted(missing)}")
    for key in foreign.pairs:
        mine, theirs = (payload.shapes(payload.pairs[key]["members"]["value"]) for payload in (ours, foreign))
        if mine != theirs:
            sys.exit(f"{key}: only ours has {sorted(mine - theirs)}; only theirs has {sorted(theirs - mine)}")
    print(f"{len(foreign.pairs)} records alike in both payloads")


if __name__ == "__main__":
    main()
