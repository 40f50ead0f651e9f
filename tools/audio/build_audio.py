#!/usr/bin/env python3
"""Synthesises every clip the sound table names, as OGG Vorbis under assets/<ResourcePath>.ogg.

Effects are single SoX synth recipes; the music loops are note sequences (melody, bass, chords,
drums) rendered note by note with SoX, joined, mixed and encoded. Deterministic: every choice comes
from a generator seeded by the clip's name, and SoX runs in repeatable mode (-R).
Run through tools/audio/build_audio.sh.
"""

import csv
import random
import shutil
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
ASSETS = ROOT / "assets"
RATE = "22050"
SOX = ["sox", "-R", "-q"]
OUT = ["-r", RATE, "-c", "1", "-b", "16"]


def sox(*args):
    subprocess.run(SOX + [str(a) for a in args], check=True)


def encode(wav, rel, quality="1"):
    path = ASSETS / (rel + ".ogg")
    path.parent.mkdir(parents=True, exist_ok=True)
    sox(wav, "-C", quality, path)
    return path


# ---------------------------------------------------------------- effects
def tone(kind, dur, freq, extra=()):
    return ["synth", dur, kind, freq, *extra]


def fx(name, work):
    """A recipe per clip name: (list of sox 'synth...' effect chains to join, trailing effects)."""
    n = name.lower()
    r = random.Random(zlib.crc32(name.encode()))
    jitter = r.uniform(0.9, 1.12)

    def f(hz):
        return round(hz * jitter, 1)

    if n.startswith("hit") or "curse_hit" in n or n == "charge_hit":
        return [["synth", 0.14, "brownnoise", "synth", 0.14, "sine", "mix", f"{f(180)}-{f(60)}"]], \
            ["fade", "0", "0.14", "0.12", "gain", "-3"]
    if "coin" in n or n in ("plunder_collect", "purchase", "gem_spend"):
        return [tone("square", 0.07, f(988)), tone("square", 0.22, f(1319))], ["fade", "0", "0", "0.15", "gain", "-14"]
    if "gem" in n or "idle_reward" in n:
        return [tone("sine", 0.06, f(1568)), tone("sine", 0.06, f(2093)), tone("sine", 0.25, f(2637))], \
            ["fade", "0", "0", "0.2", "reverb", "30", "gain", "-8"]
    if any(k in n for k in ("levelup", "grade_up", "mastery_up", "season_level", "stat_upgrade", "treasure_enhance")):
        notes = [523, 659, 784, 1047]
        return [tone("square", 0.08, f(h)) for h in notes[:-1]] + [tone("square", 0.3, f(notes[-1]))], \
            ["fade", "0", "0", "0.2", "reverb", "20", "gain", "-14"]
    if any(k in n for k in ("claim", "quest_complete", "attendance", "research_done", "coupon", "mail")):
        return [tone("triangle", 0.09, f(784)), tone("triangle", 0.09, f(988)), tone("triangle", 0.35, f(1175))], \
            ["fade", "0", "0", "0.25", "reverb", "30", "gain", "-6"]
    if any(k in n for k in ("victory", "fanfare", "stage_clear", "dungeon_clear", "boss_defeat", "chapter_banner")):
        notes = [392, 523, 659, 784, 659, 784]
        durs = [0.12, 0.12, 0.12, 0.3, 0.12, 0.5]
        return [tone("sawtooth", d, f(h)) for h, d in zip(notes, durs)], \
            ["lowpass", "3000", "fade", "0", "0", "0.3", "reverb", "40", "gain", "-12"]
    if n == "defeat":
        return [tone("triangle", 0.3, 392), tone("triangle", 0.3, 311), tone("triangle", 0.7, 262)], \
            ["fade", "0", "0", "0.5", "reverb", "40", "gain", "-6"]
    if n in ("error",):
        return [tone("square", 0.12, 180), tone("square", 0.2, 140)], ["fade", "0", "0", "0.1", "gain", "-14"]
    if any(k in n for k in ("button", "tap", "toggle", "tab", "slider", "guide", "skill_slot", "key_use")):
        return [["synth", 0.035, "sine", f(1400), "synth", 0.035, "sine", "amod", "60"]], ["fade", "0", "0", "0.03", "gain", "-6"]
    if "popup_open" in n or "store_open" in n or "summon_open" in n:
        return [["synth", 0.18, "sine", f"{f(400)}-{f(900)}"]], ["fade", "0", "0", "0.08", "gain", "-6"]
    if "popup_close" in n:
        return [["synth", 0.15, "sine", f"{f(900)}-{f(400)}"]], ["fade", "0", "0", "0.08", "gain", "-6"]
    if "notice" in n or "charge_ready" in n:
        return [tone("sine", 0.1, f(880)), tone("sine", 0.2, f(1320))], ["fade", "0", "0", "0.15", "gain", "-6"]
    if any(k in n for k in ("blast", "bomb", "impact", "meteor", "block_break", "kill", "press")):
        dur = 0.5 if "kill" not in n and "block" not in n else 0.25
        return [["synth", dur, "brownnoise", "synth", dur, "sine", "mix", f"{f(120)}-{f(35)}"]], \
            ["lowpass", "1800", "fade", "0", dur, dur * 0.9, "gain", "-1"]
    if "shot" in n or "charge_release" in n:
        wave = r.choice(["square", "sawtooth", "triangle"])
        return [["synth", 0.12, wave, f"{f(1200)}-{f(300)}"]], ["fade", "0", "0.12", "0.08", "gain", "-12"]
    if n.startswith("skill_") or "bless" in n or "tag_swap" in n or "charge_start" in n:
        base = r.choice([330, 392, 440, 494, 523])
        wave = r.choice(["sine", "triangle", "square"])
        return [["synth", 0.45, wave, f"{base}-{base * r.choice([2, 3])}", "synth", 0.45, "sine", "amod", r.randint(8, 30)]], \
            ["fade", "0", "0.45", "0.3", "reverb", "30", "gain", "-10"]
    if "shield" in n or "stun" in n:
        return [["synth", 0.4, "sine", f(660), "synth", 0.4, "sine", "fmod", f(8)]], ["fade", "0", "0.4", "0.3", "gain", "-8"]
    if "roulette_spin" in n or "trait_roll" in n or "relic_draw" in n or "summon_reveal" in n:
        return [tone("square", 0.04, f(700 + 60 * i)) for i in range(8)], ["fade", "0", "0", "0.04", "gain", "-16"]
    if "roulette_stop" in n:
        return [tone("square", 0.06, f(1047)), tone("square", 0.25, f(1568))], ["fade", "0", "0", "0.2", "gain", "-14"]
    if "boss_appear" in n:
        return [["synth", 0.9, "sawtooth", "55", "synth", 0.9, "sine", "fmod", "4"]], \
            ["lowpass", "800", "fade", "0.1", "0.9", "0.5", "gain", "-4"]
    if "library_floor" in n or "voidness" in n:
        return [tone("triangle", 0.12, f(523)), tone("triangle", 0.2, f(659))], ["fade", "0", "0", "0.15", "gain", "-6"]
    return [tone("sine", 0.15, f(660))], ["fade", "0", "0", "0.1", "gain", "-6"]


def build_effect(name, rel, work):
    chains, tail = fx(name, work)
    parts = []
    for i, chain in enumerate(chains):
        p = work / f"{name}_{i}.wav"
        sox("-n", *OUT, p, *chain)
        parts.append(p)
    out = work / f"{name}.wav"
    # Leave headroom before the tail (reverb clips a full-scale input).
    sox(*parts, out, "gain", "-n", "-6", *tail, "norm", "-4")
    return encode(out, rel)


# ---------------------------------------------------------------- music
NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
SONGS = {
    # name: (key, scale, progression in scale degrees, tempo, lead wave, drums)
    "Title": ("C", MAJOR, [0, 4, 5, 3], 100, "pluck", False),
    "Opening": ("A", MINOR, [0, 5, 2, 6], 84, "sine", False),
    "Adventure": ("G", MAJOR, [0, 3, 4, 0, 5, 3, 4, 4], 124, "square", True),
    "BossRush": ("E", MINOR, [0, 0, 5, 6, 0, 3, 6, 4], 150, "sawtooth", True),
    "GoldDungeon": ("F", MAJOR, [0, 5, 3, 4], 132, "pluck", True),
    "TownOffense": ("D", MINOR, [0, 6, 5, 4], 140, "square", True),
    "TrainingGround": ("C", MAJOR, [0, 3, 0, 4], 110, "triangle", True),
}


def hz(semitones_from_a4):
    return round(440.0 * 2 ** (semitones_from_a4 / 12.0), 2)


class Track:
    """A voice rendered note by note; equal notes are rendered once."""

    def __init__(self, work, label):
        self.work, self.label, self.files, self.cache = work, label, [], {}

    def add(self, wave, dur, freq, gain):
        key = (wave, round(dur, 4), freq, gain)
        if key not in self.cache:
            p = self.work / f"{self.label}_{len(self.cache)}.wav"
            if freq is None:
                sox("-n", *OUT, p, "trim", "0", dur)
            elif wave == "kick":
                sox("-n", *OUT, p, "synth", dur, "sine", "90-40", "fade", "0", dur, dur * 0.9, "gain", gain)
            elif wave == "hat":
                sox("-n", *OUT, p, "synth", dur, "whitenoise", "highpass", "6000", "fade", "0", dur, dur * 0.95, "gain", gain)
            elif wave == "snare":
                sox("-n", *OUT, p, "synth", dur, "pinknoise", "bandpass", "1800", "800", "fade", "0", dur, dur * 0.9, "gain", gain)
            else:
                sox("-n", *OUT, p, "synth", dur, wave, freq, "fade", "0.005", dur, dur * 0.6, "gain", gain)
            self.cache[key] = p
        self.files.append(self.cache[key])

    def render(self):
        out = self.work / f"{self.label}.wav"
        # Join in batches so that the argument list stays short.
        batch, parts = 200, []
        for i in range(0, len(self.files), batch):
            part = self.work / f"{self.label}_part{i // batch}.wav"
            sox(*self.files[i:i + batch], part)
            parts.append(part)
        sox(*parts, out)
        return out


def build_song(name, rel, work):
    key, scale, prog, tempo, lead, drums = SONGS[name]
    rnd = random.Random(zlib.crc32(name.encode()))
    beat = 60.0 / tempo
    eighth = beat / 2
    root = NOTE[key] - 9  # semitones from A4 to the key's C4-octave root
    melody, bass, pad, kit = (Track(work, f"{name}_{v}") for v in ("lead", "bass", "pad", "kit"))
    repeats = max(2, round(16.0 / (len(prog) * 4 * beat)))  # about 16 seconds a loop
    for _ in range(repeats):
        for degree in prog:
            chord = [scale[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]
            # Bass: root on the beat, fifth on the third beat.
            for b in range(4):
                note = chord[0] if b % 2 == 0 else chord[2]
                bass.add("triangle", beat, hz(root + note - 24), -6)
            # Chord pad: the three tones at once, one bar long.
            pad_file = work / f"{name}_pad_{degree}.wav"
            if not pad_file.exists():
                tones = []
                for k, t in enumerate(chord):
                    tp = work / f"{name}_padtone_{degree}_{k}.wav"
                    sox("-n", *OUT, tp, "synth", beat * 4, "sine", hz(root + t - 12), "fade", "0.05", beat * 4, beat, "gain", -14)
                    tones.append(tp)
                sox("-m", *tones, pad_file)
            pad.files.append(pad_file)
            # Melody: eighth notes from the chord and the scale, with rests.
            for step in range(8):
                if rnd.random() < 0.22:
                    melody.add(lead, eighth, None, 0)
                    continue
                pool = chord if step % 2 == 0 else [scale[(degree + k) % 7] for k in range(7)]
                note = rnd.choice(pool) + 12 * rnd.choice([0, 0, 1])
                melody.add(lead, eighth, hz(root + note), -12 if lead in ("square", "sawtooth") else -6)
            if drums:
                for step in range(8):
                    if step in (0, 4):
                        kit.add("kick", eighth, 1, -3)
                    elif step in (2, 6):
                        kit.add("snare", eighth, 1, -10)
                    else:
                        kit.add("hat", eighth, 1, -16)
    voices = [melody.render(), bass.render(), pad.render()] + ([kit.render()] if drums else [])
    mixed = work / f"{name}_mix.wav"
    sox("-m", *voices, mixed, "gain", "-n", "-8", "reverb", "25", "norm", "-3")
    return encode(mixed, rel, "0")


def main():
    if not shutil.which("sox"):
        sys.exit("build_audio: sox is missing (Debian packages sox and libsox-fmt-all)")
    with open(ASSETS / "Database" / "SoundTable", encoding="utf-8-sig", newline="") as f:
        rows = list(csv.DictReader(f))
    done = {}
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        for r in rows:
            rel = r["ResourcePath"]
            if rel in done:
                continue
            leaf = rel.rsplit("/", 1)[-1]
            if rel.startswith("Sound/BGM/"):
                if leaf not in SONGS:
                    sys.exit(f"build_audio: no song for {rel}")
                done[rel] = build_song(leaf, rel, work)
            else:
                done[rel] = build_effect(leaf, rel, work)
    total = sum(p.stat().st_size for p in done.values())
    print(f"wrote {len(done)} clips, {total // 1024} KiB")


if __name__ == "__main__":
    main()
