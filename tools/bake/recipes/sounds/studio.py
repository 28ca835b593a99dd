"""The outside programs that make and write sound. A sound is an array of stereo frames of floats."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from bake.api import BakeError, source

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
SYNTH_SETTINGS = {"dynamic-sample-loading": 1, "chorus.active": 0, "reverb.room-size": 0.5, "reverb.damp": 0.4,
                  "reverb.width": 1, "reverb.level": 0.6}
SOX = ["sox", "-R", "-D", "-V1"]  # The same noise every time, and no dither.
RAW = ["-t", "f32", "-r", str(RATE), "-c", "2"]
ENCODING = ["-b", "16", "-e", "signed"]  # What the game mixes, so that loading a sound is only reading it.


def play(voices):
    """The band playing ABC voices, with the ring of the last notes."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (Path(folder) / name for name in ("score.abc", "score.mid", "score.raw"))
        score.write_text(source("music/band.abh").read_text(encoding="utf-8") + voices, encoding="utf-8")
        report = _run(["abc2midi", score, "-o", midi]).decode()
        if "Error" in report or "Warning" in report:  # Such as a bar of the wrong length, which it would play anyway.
            raise BakeError(f"counting the lines of music/band.abh first:\n{report}")
        settings = [word for key, value in SYNTH_SETTINGS.items() for word in ("-o", f"synth.{key}={value}")]
        _run(["fluidsynth", "-niq", "-f", "/dev/null", *settings, "-r", str(RATE), "-T", "raw", "-O", "float",
              "-F", raw, source(SOUND_FONT), midi])
        return _frames(raw.read_bytes())


def synthesise(chain):
    """The sound that a chain of SoX effects makes from nothing."""
    synth = [*SOX, "-r", str(RATE), "-n", "-t", "f32", "-c", "1", "-", *chain.split()]
    return np.frombuffer(_run(synth), np.float32).astype(float).repeat(2).reshape(-1, 2)


def treat(sound, chain):
    """A sound through a chain of SoX effects."""
    return _frames(_run([*SOX, *RAW, "-", *RAW, "-", *chain.split()], sound))


def save(sound, path):
    _run([*SOX, *RAW, "-", *ENCODING, path], sound)


def _frames(raw):
    return np.frombuffer(raw, np.float32).astype(float).reshape(-1, 2)


def _run(command, sound=None):
    data = b"" if sound is None else sound.astype(np.float32).tobytes()
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode:
        raise BakeError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout
