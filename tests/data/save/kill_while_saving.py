#!/usr/bin/env python3
"""Kills the game at random moments while it saves over and over, and checks what each next start finds.

Save number N has a balance of N and that stamp in every record. The game reports each save once it is made, so the next
start must find the last one reported or the one that was under way, and the same one in every record.
"""

import argparse
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RECORDS = """achievement ball coinPig dailyBonus dailyFree event eventReward inapp item level passCoin passCash place
placeItem playTime setting spy userData localUserData""".split()
PRINT_RECORDS = [f"print record:{key}" for key in RECORDS]
# Far more than a game gets through before it is killed.
SAVES_PER_RUN = 5000
LONGEST_LIFE_SECONDS = 0.05


class Game:
    """Runs carom-playtest on one profile."""

    def __init__(self, program, folder):
        self.profile = folder / "profile"
        self.script = folder / "script"
        self.command = [program, "--profile", self.profile, "--scene", "SceneEmpty", "-"]

    def start(self, lines):
        self.script.write_text("\n".join(["load-game", *lines, ""]))
        with self.script.open() as script:
            return subprocess.Popen(self.command, stdin=script, stdout=subprocess.PIPE, text=True)

    def run(self, lines):
        game = self.start(lines)
        output = game.communicate()[0]
        if game.returncode != 0:
            sys.exit("The game does not start cleanly")
        return output.splitlines()

    def kill_while_saving(self, first, seconds):
        """Gives the number of the last save that the game reported."""
        numbers = range(first, first + SAVES_PER_RUN)
        game = self.start(f"stamp {number}\nbackground\nprint coin\nforeground" for number in numbers)
        with game:
            reported = game.stdout.readline()
            time.sleep(seconds)
            game.kill()
            reported += game.stdout.read()
        if game.returncode != -signal.SIGKILL:
            sys.exit("The game ended before it was killed")
        return int(reported.split()[-1])

    def find(self, candidates):
        """Starts the game, and gives for each candidate the records that are not as that save has them."""
        lines = list(PRINT_RECORDS)
        for number in candidates:
            lines += [f"stamp {number}", *PRINT_RECORDS]
        output = self.run(lines)
        found, *saves = (output[i : i + len(RECORDS)] for i in range(0, len(output), len(RECORDS)))
        return [[key for key, a, b in zip(RECORDS, found, save, strict=True) if a != b] for save in saves]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the carom-playtest program")
    parser.add_argument("--kills", type=int, default=200)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        game = Game(options.playtest, Path(folder))
        game.run(["stamp 1"])
        if game.find([1, 2]) != [[], RECORDS]:
            sys.exit("The stamp does not tell one save from the next in every record")

        last = 2
        interrupted = 0
        for kill in range(1, options.kills + 1):
            last = game.kill_while_saving(last + 2, random.uniform(0, LONGEST_LIFE_SECONDS))
            interrupted += (game.profile / "prefs.sqlite-journal").exists()
            misfits = game.find([last, last + 1])
            if all(misfits):
                sys.exit(f"After kill {kill}, these are not of save {last}: {misfits[0]}; nor of the next: {misfits[1]}")
        print(f"{options.kills} kills, {interrupted} of them inside a transaction: every start found a whole save")


if __name__ == "__main__":
    main()
