"""Turns recipes into sound effects and ABC scores into looping tunes. docs/CONTENT.md describes the sources."""

import re
from functools import partial
from pathlib import Path
from tempfile import TemporaryDirectory

import voice
from job import BakeError, Job, run

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
SYNTH_OPTIONS = ("-niq", "-r", RATE, "--chorus=0", "-o", "synth.dynamic-sample-loading=1")
MONO = ("-t", "f32", "-r", RATE, "-c", 1)
STEREO = ("-t", "f32", "-r", RATE, "-c", 2)
HEADROOM_DB = -18  # sox clips between effects, so layers are mixed well below full scale
CEILING_DB = -3
LOWEST_HZ = 35
SMALL_SPEAKER_HZ = 150
EDGE_SECONDS = 0.002
FADE_OUT_SHARE = 0.3
TUNE_RMS_DB = -27
TUNE_QUALITY = 4
LONGEST_TAIL_SECONDS = 15  # a cymbal rings for twelve

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bass": 32, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "trombone": 57, "muted-trumpet": 59, "brass": 61,
    "flute": 73, "woodblock": 115,
}  # fmt: skip

HEADING = re.compile(r"sound (\w+) +([\d.]+)s +(-\d+)dB")
LAYER = re.compile(r"([\d.]+) +(-?\d+)dB +(\w+) +([^|]+)(?:\|(.*))?")
TEMPO = re.compile(r"^Q:\d+/\d+=(\d+)", re.MULTILINE)
LOOP = re.compile(r"^% loop: (\d+) bars of (\d+) beats", re.MULTILINE)


def sox(*words, stdin=None):
    """Runs sox with repeatable noise and without dither, so that every bake gives the same bytes."""
    return run("sox", "-R", "-D", *words, stdin=stdin)


def process(samples, *effects, layout=MONO):
    return sox(*layout, "-", *layout, "-", *effects, stdin=samples)


def mix(tracks, layout=MONO):
    if len(tracks) == 1:
        return tracks[0]
    with TemporaryDirectory() as folder:
        inputs = []
        for index, track in enumerate(tracks):
            path = Path(folder, str(index))
            path.write_bytes(track)
            inputs += ["-v", 1, *layout, path]
        return sox("-m", *inputs, *layout, "-")


def measure(samples, figure, *effects, layout=MONO):
    """One figure, in dB, of the report of sox's `stats`."""
    report = run("sox", *layout, "-", "-n", *effects, "stats", stdin=samples, report=True).decode()
    return float(re.search(rf"{figure} dB +(\S+)", report)[1])


def perform(score):
    """Plays an ABC score on the sound font, in stereo, until its last note has rung out."""
    with TemporaryDirectory() as folder:
        abc, midi, audio = (Path(folder, name) for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score, encoding="utf-8")
        complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", abc, "-o", midi).decode(), re.MULTILINE)
        if complaints:
            raise BakeError("; ".join(complaints))
        run("fluidsynth", *SYNTH_OPTIONS, "-T", "raw", "-O", "float", "-F", audio, SOUND_FONT, midi)
        return audio.read_bytes()


def synthesise(seconds, *wave):
    return sox("-r", RATE, "-n", *MONO, "-", "synth", seconds, *wave, "gain", HEADROOM_DB)


def hit(seconds, *wave):
    """Starts at once and dies away."""
    decay = ("fade", "t", 0, seconds, seconds)
    return process(synthesise(seconds, *wave), *decay, *decay, "fade", "h", EDGE_SECONDS)


def swell(seconds, *wave):
    """Rises to its middle and falls again."""
    half = float(seconds) / 2 - EDGE_SECONDS
    return process(synthesise(seconds, *wave), "fade", "h", half, seconds, half)


def cry(seconds, pitches, vowels):
    seconds, pitches = float(seconds), [float(pitch) for pitch in pitches.split("-")]
    if min(len(pitches), len(vowels)) < 2:
        raise BakeError("a cry needs two pitches and two vowels or more")
    return process(voice.sing(seconds, pitches, vowels, RATE), "fade", "q", seconds / 20, seconds, seconds / 3)


def notes(instrument, step_seconds, *phrase):
    tempo = round(60 / float(step_seconds))
    header = f"X:1\nM:none\nL:1/4\nQ:1/4={tempo}\nK:C\n%%MIDI program {INSTRUMENTS[instrument]}\n%%MIDI nobeataccents\n"
    return sox(*STEREO, "-", *MONO, "-", stdin=perform(header + " ".join(phrase) + "\n"))


SOURCES = {"hit": hit, "swell": swell, "cry": cry, "notes": notes}


def render_layer(line):
    layer = LAYER.fullmatch(line)
    if not layer or layer[3] not in SOURCES:
        raise BakeError(f"not a layer: {line}")
    start, gain, source, arguments, effects = layer.groups(default="")
    try:
        samples = SOURCES[source](*arguments.split())
    except (TypeError, KeyError, ValueError) as error:
        raise BakeError(f"{line}: {error!r}") from error
    return process(samples, *effects.split(), "gain", "-n", HEADROOM_DB + int(gain), "pad", start)


def make_effect(seconds, loudness, lines, path):
    finish = [word for line in lines if line.startswith("|") for word in line[1:].split()]
    samples = mix([render_layer(line) for line in lines if not line.startswith("|")])
    fade = ("fade", "h", 0, seconds, seconds * FADE_OUT_SHARE)
    samples = process(samples, "pad", 0, seconds, *finish, "highpass", LOWEST_HZ, *fade)
    # Padded, because `stats` overlooks the first quarter of a second.
    wanted = loudness - measure(samples, "RMS Pk", "highpass", SMALL_SPEAKER_HZ, "pad", 1, 1)
    allowed = CEILING_DB - measure(samples, "Pk lev")
    sox(*MONO, "-", "-b", 16, path, "gain", min(wanted, allowed), stdin=samples)


def make_tune(score, path):
    """Cuts the performance at its last bar line and lays what rings on over the first bar."""
    tempo, loop = TEMPO.search(score), LOOP.search(score)
    if not tempo or not loop:
        raise BakeError("a tune needs a 'Q:' line and a '% loop: N bars of N beats' line")
    bytes_per_frame = 2 * 4
    end = round(int(loop[1]) * int(loop[2]) * 60 / int(tempo[1]) * RATE) * bytes_per_frame
    performance = process(perform(score), "highpass", LOWEST_HZ, layout=STEREO)
    if not 0 < len(performance) - end < LONGEST_TAIL_SECONDS * RATE * bytes_per_frame:
        raise BakeError("the score is not as long as its loop line says")
    samples = mix([performance[:end], performance[end:]], layout=STEREO)
    gain = TUNE_RMS_DB - measure(samples, "RMS lev", layout=STEREO)
    sox(*STEREO, "-", "-C", TUNE_QUALITY, path, "gain", gain, stdin=samples)


def bake_effects(source, root):
    """One clip for each recipe of the file; blank lines part the recipes."""
    folder = source.parent.relative_to(root).as_posix()
    for paragraph in re.split(r"\n\s*\n", source.read_text(encoding="utf-8")):
        lines = [line for line in map(str.strip, paragraph.splitlines()) if line and not line.startswith("#")]
        if not lines:
            continue
        heading = HEADING.fullmatch(lines[0])
        if not heading:
            raise BakeError(f"not a heading: {lines[0]}")
        make = partial(make_effect, float(heading[2]), int(heading[3]), lines[1:])
        yield Job(f"{folder}/{heading[1]}.wav", "\n".join(lines).encode(), make)


def bake_tune(source, root):
    score = source.read_text(encoding="utf-8")
    return [Job(source.relative_to(root).with_suffix(".ogg").as_posix(), score.encode(), partial(make_tune, score))]


RULES = {".sounds": bake_effects, ".abc": bake_tune}
