#!/usr/bin/env python3
"""Installs the game into a fresh folder and plays it from elsewhere: test_installed.py CMAKE BUILD_FOLDER [TEST...]."""

import configparser
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from desktop import Desktop, Game, wait_for

SKIPPED = 77
CHECKERS = "Xvfb", "xdotool", "desktop-file-validate", "appstreamcli"


class InstalledTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], check=True, capture_output=True)
        entries = list((cls.prefix / "share/applications").glob("*.desktop"))
        assert len(entries) == 1, f"one desktop entry, not {entries}"
        cls.entry_file = entries[0]
        cls.entry = configparser.ConfigParser(interpolation=None)
        cls.entry.optionxform = str
        cls.entry.read(cls.entry_file)
        cls.entry = cls.entry["Desktop Entry"]

    def test_the_menu_entry_names_what_was_installed(self):
        program = self.entry["Exec"].split()[0]
        self.assertTrue((self.prefix / "bin" / program).is_file(), program)
        icons = self.prefix / "share/icons/hicolor"
        self.assertTrue(list(icons.glob(f"*/apps/{self.entry['Icon']}.*")), self.entry["Icon"])
        self.assertTrue(list(icons.glob(f"256x256/apps/{self.entry['Icon']}.png")), "a bitmap for every menu")

        (metainfo,) = (self.prefix / "share/metainfo").glob("*.metainfo.xml")
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(metainfo.name, component.findtext("id") + ".metainfo.xml")
        self.assertEqual(component.findtext("launchable"), self.entry_file.name)
        self.assertEqual(component.findtext("provides/binary"), program)
        self.assertEqual(component.findtext("name"), self.entry["Name"])
        version = subprocess.run([self.prefix / "bin" / program, "--version"], capture_output=True, text=True).stdout
        self.assertEqual(version.split()[-1], component.find("releases/release").get("version"), "the newest release")

    def test_the_menu_entry_and_the_catalogue_file_are_valid(self):
        for command in (["desktop-file-validate", self.entry_file],
                        ["appstreamcli", "validate", "--no-net", "--explain", *self.prefix.glob("share/metainfo/*")]):
            with self.subTest(command[0]):
                result = subprocess.run(command, capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertNotRegex(result.stdout + result.stderr, r"(?m)^(E|W):|error|warning")

    def test_it_plays_from_any_folder_in_the_window_that_its_entry_names(self):
        desktop = Desktop()
        self.addCleanup(desktop.close)
        profile = self.enterContext(tempfile.TemporaryDirectory())
        game = Game(self.prefix / "bin/carom", profile, desktop, folder="/")
        self.addCleanup(game.kill)
        game.wait_for_log("Scene = SceneLobby")
        search = "xdotool", "search", "--onlyvisible", "--class", self.entry["StartupWMClass"]
        wait_for("the window of the entry's class", lambda: desktop.run(*search))
        log = (Path(profile) / "carom.log").read_text()
        self.assertEqual(re.findall(r".*\[(?:error|warning)\].*", log), [])


if __name__ == "__main__":
    if missing := [tool for tool in CHECKERS if not shutil.which(tool)]:
        print("Skipped for lack of", *missing)
        sys.exit(SKIPPED)
    CMAKE, BUILD = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
