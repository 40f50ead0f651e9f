#!/usr/bin/env python3
"""Draws the five synergy gems of the trait tab (assets/Sprite/UI/Synergy_<Gem>.png): a cut stone,
lighter on its upper facets, with a dark rim. Plain Python (zlib), no picture library needed;
deterministic.

  python3 tools/art/synergy_gems.py
"""

import pathlib
import struct
import zlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
SIZE = 96
GEMS = {
    "Opal": (236, 232, 245),
    "Garnet": (178, 34, 52),
    "Sapphire": (40, 86, 214),
    "Ruby": (230, 40, 80),
    "Emerald": (30, 170, 90),
}


def inside(x, y):
    """The stone's outline: a hexagon, flat on top and bottom."""
    cx, cy, r = SIZE / 2, SIZE / 2, SIZE * 0.44
    dx, dy = abs(x - cx), abs(y - cy)
    return dy <= r * 0.8 and dx <= r - dy * 0.5


def pixel(x, y, colour):
    if not inside(x + 0.5, y + 0.5):
        return (0, 0, 0, 0)
    rim = not all(inside(x + 0.5 + ox, y + 0.5 + oy) for ox, oy in ((4, 0), (-4, 0), (0, 4), (0, -4)))
    if rim:
        return tuple(int(c * 0.45) for c in colour) + (255,)
    cx, cy = SIZE / 2, SIZE / 2
    # Upper facets catch the light, the lower ones are in shade, a small spot shines.
    light = 1.25 if y < cy - 6 else (0.8 if y > cy + 10 else 1.0)
    if abs(x - cx) < 12 and abs(y - cy) < 6:
        light = 1.1
    if (x - (cx - 14)) ** 2 + (y - (cy - 16)) ** 2 < 30:
        return (255, 255, 255, 255)
    return tuple(min(255, int(c * light)) for c in colour) + (255,)


def png(rows):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    for name, colour in GEMS.items():
        rows = [[pixel(x, y, colour) for x in range(SIZE)] for y in range(SIZE)]
        (ASSETS / "Sprite/UI" / f"Synergy_{name}.png").write_bytes(png(rows))


if __name__ == "__main__":
    main()
