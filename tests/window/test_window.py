#!/usr/bin/env python3
"""Tries the real game in a real window, from outside: test_window.py PROGRAMS_FOLDER [TEST...]."""

import json
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from datetime import date
from pathlib import Path

from desktop import PATIENCE_SECONDS, Desktop, Game, wait_for

SKIPPED = 77
SIDE_BAR = 0x0B0820
MOST_KILOBYTES = 300 * 1024
# The exit dialog's button that quits, from the middle of a 720 x 1280 frame.
QUIT_BUTTON = (-140, 296)
# A player whose pending coins join the balance at the next start, and so show whether that run has saved.
PLAYER = f"""
pref localUserData {{"isFirstPlay":false,"lastLoginDate":"{date.today()}T00:00:00"}}
pref userData {{"coin":1200,"prevCoin":34}}
"""


def is_bar(pixel):
    return pixel & 0xFFFFFF == SIDE_BAR


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()
        cls.addClassCleanup(cls.desktop.close)

    def setUp(self):
        self.profile = self.enterContext(tempfile.TemporaryDirectory())

    def prepare(self, script, *options):
        command = [PROGRAMS / "carom-playtest", "--profile", self.profile, *options, "-"]
        subprocess.run(command, input=script, text=True, check=True)

    def start(self):
        game = Game(PROGRAMS / "carom", self.profile, self.desktop)
        self.addCleanup(game.kill)
        game.find_window()
        return game

    def assert_refused(self, environment, reason):
        command = [PROGRAMS / "carom", "--profile", self.profile]
        result = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stdout + result.stderr, rf"\Aerror: .*{reason}.*\n\Z")

    def test_no_display_is_one_line(self):
        self.assert_refused({"HOME": self.profile}, "no display")

    def test_a_profile_takes_one_game(self):
        first = self.start()
        self.assert_refused(self.desktop.environment, "already running")
        self.assertIsNone(first.process.poll())

    def test_signals_quit_and_save(self):
        for ending in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(ending.name):
                self.prepare(PLAYER, "--scene", "SceneEmpty")
                game = self.start()
                self.assertEqual(json.loads(game.saved("userData"))["coin"], 1200)
                game.process.send_signal(ending)
                self.assertEqual(game.wait_for_exit(), 0)
                self.assertEqual(json.loads(game.saved("userData"))["coin"], 1234)

    def test_a_wide_window_keeps_the_shape_and_takes_escape_and_the_mouse(self):
        self.prepare(PLAYER, "--scene", "SceneEmpty")
        game = self.start()
        width, height, bar = 800, 400, 250
        game.tell_window("windowsize", width, height)
        game.wait_for_log("Scene = SceneLobby")

        def shows_game_between_bars():
            rows = game.picture()
            if len(rows) != height:
                return False
            columns = [x for x in range(width) if not all(is_bar(row[x]) for row in rows[::20])]
            return columns == list(range(bar, width - bar)) and len({row[width // 2] for row in rows}) > 20

        wait_for("a 3:4 picture between two bars", shows_game_between_bars)

        # Only Escape opens the exit dialog, and only a click on its button quits. Too early, either does nothing.
        def try_to_quit():
            game.press_key("Escape")
            for _ in range(8):
                game.click(*(round(side / 2 + at * height / 1280) for side, at in zip((width, height), QUIT_BUTTON)))
                time.sleep(0.15)

        wait_for("the game to quit", lambda: game.process.poll() is not None, try_to_quit)
        self.assertEqual(game.process.returncode, 0)

    def test_a_large_lobby_is_small_in_memory_and_rests_when_minimised(self):
        self.prepare("progress 1000")
        game = self.start()
        game.tell_window("windowsize", 1200, 1600)
        game.wait_for_log("Scene = SceneLobby")
        wait_for("the lobby", lambda: len({row[0] for row in game.picture()}) > 100)
        self.assertLess(game.figure("VmHWM"), MOST_KILOBYTES)

        def rests():
            before = game.processor_seconds(), game.figure("voluntary_ctxt_switches")
            time.sleep(2)
            return game.processor_seconds() - before[0] < 0.05 and game.figure("voluntary_ctxt_switches") - before[1] < 10

        game.tell_window("windowunmap")
        wait_for("the game to rest", rests)
        game.tell_window("windowmap")
        wait_for("the game to go on", lambda: not rests())


if __name__ == "__main__":
    if missing := [tool for tool in ("Xvfb", "xdotool", "xwd") if not shutil.which(tool)]:
        print("Skipped for lack of", *missing)
        sys.exit(SKIPPED)
    PROGRAMS = Path(sys.argv.pop(1))
    unittest.main(verbosity=2)
