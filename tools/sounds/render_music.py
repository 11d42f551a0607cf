#!/usr/bin/env python3
"""Renders a note list (tools/sounds/music/*.txt) into a seamless stereo loop.

The loop is rendered into a circular buffer exactly one loop long: a note whose
release rings past the loop end wraps around to the start, just as it would ring
over the first bar when the loop repeats. The waveform is therefore continuous
across the seam and needs neither fades nor a crossfade.

Usage: render_music.py NOTES.txt OUT.wav   (32-bit PCM, 44.1 kHz, stereo)
"""

import math
import random
import re
import struct
import sys
import wave

RATE = 44100
TABLE_SIZE = 4096
TABLE_MASK = TABLE_SIZE - 1
TWO_PI = 2.0 * math.pi

NOTE_RE = re.compile(r"^([A-Ga-g])(#|b)?(-?\d)$")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUMS = {"k", "s", "h", "o", "tl", "th", "wb", "cl"}


class NoteListError(Exception):
    pass


def note_frequency(name):
    match = NOTE_RE.match(name)
    if not match:
        raise NoteListError(f"not a note name: {name}")
    letter, accidental, octave = match.groups()
    semis = SEMITONES[letter.upper()] + {"#": 1, "b": -1, None: 0}[accidental]
    midi = 12 * (int(octave) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def make_table(harmonics):
    table = [0.0] * TABLE_SIZE
    for k, amp in enumerate(harmonics, start=1):
        if amp:
            for i in range(TABLE_SIZE):
                table[i] += amp * math.sin(TWO_PI * k * i / TABLE_SIZE)
    peak = max(abs(v) for v in table)
    return [v / peak for v in table]


SINE = make_table([1.0])

# Sustained instruments: harmonic table, attack, decay time constant, sustain level,
# release time constant (seconds), vibrato rate (Hz) and depth (fraction of pitch),
# detuned second voice (fraction) for a chorus-like width.
TONED = {
    "flute": dict(table=make_table([1, 0.22, 0.07, 0.03]), attack=0.035, decay=0.5, sustain=0.75,
                  release=0.07, vib_rate=5.2, vib_depth=0.0035, detune=0.0),
    "clarinet": dict(table=make_table([1, 0, 0.42, 0, 0.22, 0, 0.1, 0, 0.05]), attack=0.03, decay=0.4,
                     sustain=0.7, release=0.06, vib_rate=4.5, vib_depth=0.002, detune=0.0),
    "brass": dict(table=make_table([1, 0.7, 0.5, 0.35, 0.22, 0.14, 0.08, 0.05]), attack=0.045,
                  decay=0.35, sustain=0.7, release=0.08, vib_rate=5.0, vib_depth=0.003, detune=0.0025),
    "pad": dict(table=make_table([1, 0.4, 0.22, 0.12, 0.07]), attack=0.35, decay=2.0, sustain=0.8,
                release=0.4, vib_rate=0.0, vib_depth=0.0, detune=0.004),
    "bass": dict(table=make_table([1, 0.45, 0.15, 0.05]), attack=0.01, decay=0.35, sustain=0.45,
                 release=0.06, vib_rate=0.0, vib_depth=0.0, detune=0.0),
    "pluck": dict(table=make_table([1, 0.5, 0.3, 0.18, 0.1, 0.05]), attack=0.004, decay=0.22,
                  sustain=0.0, release=0.05, vib_rate=0.0, vib_depth=0.0, detune=0.0),
    "pizz": dict(table=make_table([1, 0.55, 0.25, 0.12]), attack=0.004, decay=0.16, sustain=0.0,
                 release=0.04, vib_rate=0.0, vib_depth=0.0, detune=0.0),
}

# Struck instruments: (partial ratio, amplitude, decay time constant) triples.
MALLETS = {
    "marimba": [(1.0, 1.0, 0.35), (3.93, 0.25, 0.08), (9.2, 0.06, 0.03)],
    "glock": [(1.0, 1.0, 0.6), (2.71, 0.35, 0.25), (5.15, 0.15, 0.1)],
    "bell": [(1.0, 1.0, 1.2), (2.0, 0.3, 0.6), (2.76, 0.25, 0.4), (5.4, 0.08, 0.15)],
}


def render_toned(spec, freq, seconds, velocity):
    table = spec["table"]
    attack = max(1, int(spec["attack"] * RATE))
    hold = max(attack, int(seconds * RATE))
    release_len = int(spec["release"] * RATE * 7)
    total = hold + release_len
    k_decay = math.exp(-1.0 / (spec["decay"] * RATE))
    k_release = math.exp(-1.0 / (spec["release"] * RATE))
    sustain = spec["sustain"]
    inc = freq * TABLE_SIZE / RATE
    inc2 = inc * (1.0 + spec["detune"])
    voices = 2 if spec["detune"] else 1
    vib_inc = spec["vib_rate"] * TABLE_SIZE / RATE
    vib_depth = spec["vib_depth"]
    vib_onset = int(0.12 * RATE)
    out = [0.0] * total
    phase = phase2 = vib_phase = 0.0
    decaying = 1.0
    level = 0.0
    for i in range(total):
        if i < attack:
            level = i / attack
        elif i < hold:
            decaying = sustain + (decaying - sustain) * k_decay
            level = decaying
        else:
            level *= k_release
        mod = 1.0
        if vib_depth and i > vib_onset:
            vib_phase += vib_inc
            mod += vib_depth * SINE[int(vib_phase) & TABLE_MASK]
        phase += inc * mod
        sample = table[int(phase) & TABLE_MASK]
        if voices == 2:
            phase2 += inc2 * mod
            sample = 0.5 * (sample + table[int(phase2) & TABLE_MASK])
        out[i] = sample * level * velocity
    return out


def render_mallet(partials, freq, seconds, velocity):
    longest = max(tau for _, _, tau in partials)
    total = int((max(seconds, 0.05) + longest * 6) * RATE)
    out = [0.0] * total
    attack = int(0.002 * RATE)
    for ratio, amp, tau in partials:
        if freq * ratio > RATE * 0.45:
            continue
        inc = freq * ratio * TABLE_SIZE / RATE
        k = math.exp(-1.0 / (tau * RATE))
        level = amp * velocity
        phase = 0.0
        length = min(total, int(tau * 7 * RATE))
        for i in range(length):
            phase += inc
            ramp = i / attack if i < attack else 1.0
            out[i] += SINE[int(phase) & TABLE_MASK] * level * ramp
            level *= k
    return out


def render_drum(name, velocity, rng):
    def decay_env(length, tau):
        k = math.exp(-1.0 / (tau * RATE))
        level, env = 1.0, []
        for _ in range(length):
            env.append(level)
            level *= k
        return env

    if name in ("k", "tl", "th"):
        start, end, tau, length = {"k": (140.0, 48.0, 0.11, 0.35), "tl": (140.0, 95.0, 0.22, 0.6),
                                   "th": (210.0, 150.0, 0.18, 0.5)}[name]
        n = int(length * RATE)
        env = decay_env(n, tau)
        out, phase = [], 0.0
        for i in range(n):
            freq = end + (start - end) * math.exp(-i / (0.03 * RATE))
            phase += freq * TABLE_SIZE / RATE
            ramp = min(1.0, i / 40.0)
            out.append(SINE[int(phase) & TABLE_MASK] * env[i] * ramp * velocity)
        return out
    if name in ("h", "o", "s", "cl"):
        tau, length, bright = {"h": (0.018, 0.12, 2), "o": (0.035, 0.15, 1), "s": (0.07, 0.3, 1),
                               "cl": (0.03, 0.18, 1)}[name]
        n = int(length * RATE)
        env = decay_env(n, tau)
        out, prev, prev2, phase = [], 0.0, 0.0, 0.0
        attack = int((0.012 if name == "o" else 0.001) * RATE)
        for i in range(n):
            x = rng.uniform(-1.0, 1.0)
            y = x - prev if bright >= 1 else x
            if bright == 2:
                y, prev2 = y - prev2, y
            prev = x
            ramp = min(1.0, i / attack) if attack else 1.0
            sample = y * 0.5
            if name == "s":
                phase += 185.0 * TABLE_SIZE / RATE
                sample = 0.6 * sample + 0.5 * SINE[int(phase) & TABLE_MASK] * math.exp(-i / (0.04 * RATE))
            out.append(sample * env[i] * ramp * velocity)
        return out
    # wb: wood block
    n = int(0.12 * RATE)
    env = decay_env(n, 0.025)
    out, p1, p2 = [], 0.0, 0.0
    for i in range(n):
        p1 += 880.0 * TABLE_SIZE / RATE
        p2 += 1960.0 * TABLE_SIZE / RATE
        ramp = min(1.0, i / 20.0)
        out.append((SINE[int(p1) & TABLE_MASK] + 0.35 * SINE[int(p2) & TABLE_MASK]) * env[i] * ramp * velocity)
    return out


def parse_duration(text, where):
    try:
        if "/" in text:
            num, den = text.split("/")
            return float(num) / float(den)
        return float(text)
    except ValueError:
        raise NoteListError(f"{where}: bad duration {text}")


def expand_repeats(tokens, where):
    """Expands [ ... ]xN groups (nestable)."""
    out, stack = [], [[]]
    for tok in tokens:
        if tok == "[":
            stack.append([])
        elif tok.startswith("]"):
            if len(stack) == 1 or not re.match(r"^\]x\d+$", tok):
                raise NoteListError(f"{where}: bad repeat close {tok}")
            body = stack.pop()
            stack[-1].extend(body * int(tok[2:]))
        else:
            stack[-1].append(tok)
    if len(stack) != 1:
        raise NoteListError(f"{where}: unclosed [")
    out.extend(stack[0])
    return out


def parse(path):
    header, tracks, current = {}, [], None
    with open(path, encoding="utf-8") as handle:
        for number, raw in enumerate(handle, start=1):
            # A comment starts with a '#' that begins a word, so sharps (G#4) stay notes.
            line = re.split(r"(?:^|\s)#", raw, maxsplit=1)[0].strip()
            if not line:
                continue
            where = f"{path}:{number}"
            if line.startswith("track "):
                parts = line.split()
                if len(parts) < 3:
                    raise NoteListError(f"{where}: track needs a name and an instrument")
                opts = dict(p.split("=", 1) for p in parts[3:])
                instrument = parts[2]
                if instrument not in TONED and instrument not in MALLETS and instrument != "drums":
                    raise NoteListError(f"{where}: unknown instrument {instrument}")
                current = dict(name=parts[1], instrument=instrument, volume=float(opts.get("vol", "0.5")),
                               pan=float(opts.get("pan", "0")), octave=int(opts.get("octave", "0")),
                               tokens=[], where=where)
                tracks.append(current)
            elif re.match(r"^[a-z_]+:", line) and current is None:
                key, value = line.split(":", 1)
                header[key.strip()] = value.strip()
            elif current is not None:
                current["tokens"].extend((tok, where) for tok in line.split())
            else:
                raise NoteListError(f"{where}: notes before the first track")
    for key in ("tempo", "beats", "bars"):
        if key not in header:
            raise NoteListError(f"{path}: header '{key}:' missing")
    return header, tracks


def track_events(track, beats_per_bar, total_beats):
    """Returns (start_beat, length_beats, [pitch names], velocity) events, checking bar lines."""
    where = track["where"]
    tokens = expand_repeats([tok for tok, _ in track["tokens"]], where)
    events, position = [], 0.0
    for tok in tokens:
        if tok == "|":
            if abs(position / beats_per_bar - round(position / beats_per_bar)) > 1e-6:
                raise NoteListError(f"{where}: track {track['name']}: bar line at beat {position}")
            continue
        if "/" not in tok:
            raise NoteListError(f"{where}: token without duration: {tok}")
        pitch, rest = tok.split("/", 1)
        velocity = 1.0
        if "@" in rest:
            rest, vel = rest.split("@", 1)
            velocity = float(vel)
        length = parse_duration(rest, where)
        if pitch != "r":
            events.append((position, length, pitch.split("+"), velocity))
        position += length
    if abs(position - total_beats) > 1e-6:
        raise NoteListError(f"{where}: track {track['name']} lasts {position} beats, the loop {total_beats}")
    return events


def render(header, tracks):
    tempo = float(header["tempo"])
    beats_per_bar = int(header["beats"])
    total_beats = beats_per_bar * int(header["bars"])
    seconds_per_beat = 60.0 / tempo
    length = int(round(total_beats * seconds_per_beat * RATE))
    left, right = [0.0] * length, [0.0] * length
    for index, track in enumerate(tracks):
        rng = random.Random(1000 + index)
        gain_l = track["volume"] * math.cos((track["pan"] + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        gain_r = track["volume"] * math.sin((track["pan"] + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        instrument = track["instrument"]
        for start, beats, pitches, velocity in track_events(track, beats_per_bar, total_beats):
            seconds = beats * seconds_per_beat
            for pitch in pitches:
                if instrument == "drums":
                    if pitch not in DRUMS:
                        raise NoteListError(f"{track['where']}: unknown drum {pitch}")
                    signal = render_drum(pitch, velocity, rng)
                else:
                    freq = note_frequency(pitch) * 2.0 ** track["octave"]
                    if instrument in MALLETS:
                        signal = render_mallet(MALLETS[instrument], freq, seconds, velocity)
                    else:
                        # A small gap keeps repeated notes distinct.
                        signal = render_toned(TONED[instrument], freq, seconds * 0.92, velocity)
                # Every note ends at exact zero so that cutting its tail never clicks.
                fade = min(256, len(signal))
                for i in range(fade):
                    signal[-1 - i] *= i / fade
                offset = int(round(start * seconds_per_beat * RATE))
                for i, value in enumerate(signal):
                    j = (offset + i) % length
                    left[j] += value * gain_l
                    right[j] += value * gain_r
    return left, right


def write_wav(path, left, right):
    peak = max(max(abs(v) for v in left), max(abs(v) for v in right)) or 1.0
    scale = 0.7 * 2147483647.0 / peak
    frames = bytearray()
    for l_val, r_val in zip(left, right):
        frames += struct.pack("<ii", int(round(l_val * scale)), int(round(r_val * scale)))
    with wave.open(path, "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(4)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        header, tracks = parse(argv[1])
        left, right = render(header, tracks)
    except NoteListError as error:
        print(f"render_music: {error}", file=sys.stderr)
        return 1
    write_wav(argv[2], left, right)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
