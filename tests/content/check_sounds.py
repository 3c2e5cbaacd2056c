#!/usr/bin/env python3
"""Measures the baked sounds and fails if one would be unpleasant: check_sounds.py BAKED_DIR."""

import math
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 44100
EFFECT_COUNT = 53
TUNES = ("bgmLobby", "bgmIngame")
RAPID_EFFECTS = ("BrickImpact", "spin_single")
REPEAT_SECONDS = 0.05  # the game starts an effect no more often than this
SILENT_DB = -30
CLIPPING_DB = -1
EFFECT_EDGE_DB = -45
LATEST_ONSET_SECONDS = 0.06
LONGEST_EFFECT_SECONDS = 3
SHORTEST_TUNE_SECONDS = 45
GAP_DB = -50
GAP_FRAMES = RATE // 50
SEAM_FRAMES = RATE // 4
CLICK_FRAMES = RATE // 1000
CLICK_RATIO = 2
FAINTEST_CLICK = 0.01  # the encoder leaves a smaller kink, which the downbeat covers


def decibels(level):
    return 20 * math.log10(level) if level > 0 else -math.inf


def peak_db(samples):
    return decibels(max(max(samples, default=0), -min(samples, default=0)))


def rms_db(samples):
    return decibels(math.sqrt(sum(sample * sample for sample in samples) / len(samples)))


def output_of(*command):
    return subprocess.run(command, capture_output=True, check=True).stdout


def level_faults(samples):
    peak = peak_db(samples)
    if peak < SILENT_DB:
        yield f"is silent (peak {peak:.1f} dB)"
    if peak > CLIPPING_DB:
        yield f"clips (peak {peak:.1f} dB)"


def effect_faults(name, samples):
    longest = REPEAT_SECONDS if name in RAPID_EFFECTS else LONGEST_EFFECT_SECONDS
    if len(samples) > round(longest * RATE):
        yield f"is longer than {longest} s"
    if peak_db(samples[: round(LATEST_ONSET_SECONDS * RATE)]) < EFFECT_EDGE_DB:
        yield "starts late"
    if peak_db(samples[:1] + samples[-1:]) > EFFECT_EDGE_DB:
        yield "starts or ends with a click"


def tune_faults(_name, samples):
    if len(samples) < SHORTEST_TUNE_SECONDS * RATE:
        yield f"is shorter than {SHORTEST_TUNE_SECONDS} s"
        return
    seam = samples[-SEAM_FRAMES:] + samples[:SEAM_FRAMES]
    quietest = min(rms_db(seam[start : start + GAP_FRAMES]) for start in range(0, len(seam), GAP_FRAMES // 2))
    if quietest < GAP_DB:
        yield f"has a gap where it loops ({quietest:.1f} dB)"
    # A click is a kink at the seam that is far sharper than any on either side of it.
    near = samples[-CLICK_FRAMES:] + samples[:CLICK_FRAMES]
    kinks = [abs(before - 2 * middle + after) for before, middle, after in zip(near, near[1:], near[2:])]
    at_seam = slice(CLICK_FRAMES - 2, CLICK_FRAMES)
    sharpest = max(kinks[at_seam])
    del kinks[at_seam]
    if sharpest > max(CLICK_RATIO * max(kinks), FAINTEST_CLICK):
        yield f"clicks where it loops ({decibels(sharpest):.1f} dB)"


def clip_faults(path, kind_faults):
    if not path.exists():
        return ["is missing"]
    if int(output_of("sox", "--info", "-r", path)) != RATE:
        return [f"is not sampled at {RATE} Hz"]
    count = int(output_of("sox", "--info", "-c", path))
    samples = array("f", output_of("sox", path, "-t", "f32", "-"))
    channels = [samples[index::count] for index in range(count)]
    return [fault for channel in channels for fault in (*level_faults(channel), *kind_faults(path.stem, channel))]


def main(folder):
    effects = sorted(folder.glob("*.wav"))
    clips = [(path, effect_faults) for path in effects] + [(folder / f"{name}.ogg", tune_faults) for name in TUNES]
    faults = [f"{path.name} {fault}" for path, kind_faults in clips for fault in clip_faults(path, kind_faults)]
    if len(effects) < EFFECT_COUNT:
        faults.append(f"{folder} holds {len(effects)} effects, not {EFFECT_COUNT}")
    print("\n".join(faults) or f"{len(clips)} clips are sound")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(Path(sys.argv[1]) / "Sounds"))
