"""A private X display, and the real game running on it."""

import os
import re
import sqlite3
import subprocess
import time
from contextlib import closing
from pathlib import Path

PATIENCE_SECONDS = 120


def wait_for(what, condition, meanwhile=lambda: None):
    """Gives the condition's first true value. The machine may be busy, so nothing here counts on a time."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        meanwhile()
        time.sleep(0.1)
    return value


class Desktop:
    """An Xvfb server on a free display number, with no window manager and no sound card."""

    def __init__(self):
        # Without -noreset the server would refuse connections for a moment after each last client.
        command = "Xvfb -displayfd 1 -noreset -screen 0 1600x1700x24".split()
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {
            **{key: value for key, value in os.environ.items() if not key.startswith(("SDL_", "WAYLAND_"))},
            "DISPLAY": ":" + self.server.stdout.readline().strip(),
            "SDL_AUDIODRIVER": "dummy",
            "LIBGL_ALWAYS_SOFTWARE": "1",
        }

    def close(self):
        self.server.terminate()
        self.server.communicate()

    def run(self, *command):
        return subprocess.run([str(word) for word in command], env=self.environment, capture_output=True).stdout


class Game:
    """A run of the game, from its first frame on."""

    def __init__(self, program, profile, desktop, folder=None):
        self.profile = Path(profile)
        self.desktop = desktop
        (self.profile / "carom.log").unlink(missing_ok=True)
        self.process = subprocess.Popen([program, "--profile", profile], env=desktop.environment, cwd=folder)

    def find_window(self):
        self.wait_for_log("First frame shown")
        search = "xdotool", "search", "--onlyvisible", "--name", "Carom Caper"
        self.window = int(wait_for("the window", lambda: self.desktop.run(*search)))

    def kill(self):
        self.process.kill()
        self.process.wait()

    def wait_for_log(self, text):
        log = self.profile / "carom.log"

        def is_logged():
            assert self.process.poll() is None, "the game has ended"
            return log.exists() and text in log.read_text(errors="replace")

        wait_for(f'"{text}" in the log', is_logged)

    def wait_for_exit(self):
        return self.process.wait(PATIENCE_SECONDS)

    def saved(self, key):
        with closing(sqlite3.connect(self.profile / "prefs.sqlite", timeout=PATIENCE_SECONDS)) as store:
            return store.execute("SELECT value FROM prefs WHERE key = ?", [key]).fetchone()[0]

    def tell_window(self, action, *arguments):
        self.desktop.run("xdotool", action, self.window, *arguments)

    def click(self, x, y):
        self.desktop.run("xdotool", "mousemove", "--window", self.window, x, y, "click", 1)

    def press_key(self, key):
        self.desktop.run("xdotool", "windowfocus", self.window, "key", key)

    def picture(self):
        """The window's rows of pixels, each 0xRRGGBB; none while it cannot be read."""
        dump = self.desktop.run("xwd", "-silent", "-id", self.window)
        fields = [int.from_bytes(dump[at : at + 4], "big") for at in range(0, 52, 4)]
        width, height, pitch = fields[4], fields[5], fields[12]
        pixels = memoryview(dump[len(dump) - height * pitch :]).cast("I")
        return [pixels[y * pitch // 4 :][:width] for y in range(height)]

    def figure(self, name):
        """One of the kernel's figures for the game's main thread."""
        return int(re.search(rf"^{name}:\s*(\d+)", Path(f"/proc/{self.process.pid}/status").read_text(), re.M)[1])

    def processor_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")
