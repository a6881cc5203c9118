#!/usr/bin/env python3
"""Writes the bitmap font of the world-anchored damage numbers: assets/UI/Fonts/damage.json and
its atlas damage_atlas.png. Plain digits sit at "0"-"9", "a"-"j" (hero damage) and "k"-"t"
(heals), bold digits at "A"-"J" (crits), a star at "$" (crit sign), a plus at "+" (heal sign)
and a cross at "-" (miss). Glyphs are white so that the label colour tints them."""
import json
import struct
import sys
import zlib
from pathlib import Path

DIGITS = [
    ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
]
STAR = ["00100", "10101", "01110", "11111", "01110", "10101", "00100"]
PLUS = ["00000", "00100", "00100", "11111", "00100", "00100", "00000"]
CROSS = ["00000", "10001", "01010", "00100", "01010", "10001", "00000"]

SCALE = 4
CELL_W, CELL_H = 6 * SCALE, 32
ADVANCE = 36


def bold(rows):
    return ["".join("1" if c == "1" or (i > 0 and r[i - 1] == "1") else "0" for i, c in enumerate(r)) for r in rows]


def glyph_table():
    glyphs = []
    for i, rows in enumerate(DIGITS):
        glyphs.append((ord("0") + i, rows))
        glyphs.append((ord("a") + i, rows))
        glyphs.append((ord("k") + i, rows))
        glyphs.append((ord("A") + i, bold(rows)))
    glyphs += [(ord("$"), STAR), (ord("+"), PLUS), (ord("-"), CROSS)]
    return sorted(glyphs)


def png(width, height, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(out_dir):
    glyphs = glyph_table()
    width, height = CELL_W * len(glyphs), CELL_H
    rgba = bytearray(width * height * 4)
    table = {}
    for n, (code, rows) in enumerate(glyphs):
        x0 = n * CELL_W
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit != "1":
                    continue
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        px, py = x0 + gx * SCALE + dx, 2 + gy * SCALE + dy
                        rgba[(py * width + px) * 4:(py * width + px) * 4 + 4] = b"\xff\xff\xff\xff"
        table[str(code)] = [x0, 0, CELL_W, CELL_H, 0, 0, ADVANCE]
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    (out / "damage_atlas.png").write_bytes(png(width, height, rgba))
    font = {"atlas": "UI/Fonts/damage_atlas", "size": 32, "lineHeight": 32, "glyphs": table}
    (out / "damage.json").write_text(json.dumps(font, indent=1) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "UI" / "Fonts")
