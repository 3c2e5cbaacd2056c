#!/usr/bin/env python3
"""Plays level 1 with the mouse in the game's real window, and checks that the win is saved.

Usage: play_with_mouse.py CAROM [OPTIONS], on an X display that is tall enough for a window of 720 x 1280.
"""
import contextlib
import datetime
import itertools
import json
import pathlib
import sqlite3
import subprocess
import sys
import tempfile
import time

WINDOW_SECONDS = 60
PATIENCE_SECONDS = 200
# The lobby's play button and the ready screen's both lie under this point. In a level, it is one more aim.
PLAY_BUTTON = (480, 1040)
DRAG_START = (360, 700)
AIMS = [(360, 500), (200, 600), (520, 600), (300, 750), (420, 750)]
COMPLETE = 2


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True,
                          timeout=WINDOW_SECONDS).stdout


def drag(window, start, end):
    xdotool("mousemove", "--window", window, *start, "mousedown", 1, "sleep", 0.2,
            "mousemove", "--window", window, *end, "sleep", 0.2, "mouseup", 1, "sleep", 0.5)


def query(profile, statement, *values):
    with contextlib.closing(sqlite3.connect(profile / "prefs.sqlite", isolation_level=None)) as prefs:
        return prefs.execute(statement, values).fetchone()


def skip_opening_and_daily_bonus(profile):
    record = {"isFirstPlay": False, "lastLoginDate": f"{datetime.date.today()}T00:00:00"}
    query(profile, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
    query(profile, "INSERT INTO prefs VALUES('localUserData', ?)", json.dumps(record))


def is_level_one_won(profile):
    record = query(profile, "SELECT value FROM prefs WHERE key = 'level'")
    return record and json.loads(record[0])[0]["state"] == COMPLETE


def play(game, profile):
    """Plays blind, since only the save tells how far the game is: each gesture is harmless where it is not meant."""
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "Carom Caper").split()[0]
    deadline = time.monotonic() + PATIENCE_SECONDS
    for aim in itertools.cycle(AIMS):
        if is_level_one_won(profile):
            return
        if game.poll() is not None or time.monotonic() > deadline:
            sys.exit("Level 1 was not won")
        drag(window, PLAY_BUTTON, PLAY_BUTTON)
        drag(window, DRAG_START, aim)


def main():
    with tempfile.TemporaryDirectory() as folder:
        profile = pathlib.Path(folder)
        skip_opening_and_daily_bonus(profile)
        with subprocess.Popen([*sys.argv[1:], "--profile", folder]) as game:
            try:
                play(game, profile)
            finally:
                game.terminate()  # The game takes this as the closing of its window.
        if game.returncode != 0:
            sys.exit(f"The game ended with status {game.returncode}")


if __name__ == "__main__":
    main()
