#!/usr/bin/env python3
"""Writes the golden pictures of the post effects' image operations.

tests/fixtures/effects/input.png is a 16x9 picture; every other PNG there is one operation applied
to it, computed here in plain floating point straight from the operations' definitions (see
engine/render/imageOperations.h), independently of the engine's fixed-point code. The engine's
test compares its results with these within 2 per channel. The parameters must match the table
in tests/engine/render/ImageOperationsTest.cpp.

Usage: scripts/make_effect_goldens.py [OUTPUT_DIR]   (default: tests/fixtures/effects)
"""

import math
import os
import struct
import sys
import zlib

W, H = 16, 9


def make_input():
    """A smooth picture with some alpha, as rows from the bottom: [y][x] = (r, g, b, a)."""
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            r = 20 + x * 14
            g = 30 + y * 24
            b = 250 - x * 6 - y * 9
            a = 255 - x * 3
            row.append((r, g, b, a))
        rows.append(row)
    return rows


def clamp(v, lo, hi):
    return lo if v < lo else hi if v > hi else v


def sample(img, fx, fy):
    """Bilinear read in texel coordinates (centres at whole numbers, y up), clamped at the edges."""
    fx = clamp(fx, -1.0, float(W))
    fy = clamp(fy, -1.0, float(H))
    x0, y0 = math.floor(fx), math.floor(fy)
    wx, wy = fx - x0, fy - y0
    xa, xb = clamp(x0, 0, W - 1), clamp(x0 + 1, 0, W - 1)
    ya, yb = clamp(y0, 0, H - 1), clamp(y0 + 1, 0, H - 1)
    out = []
    for c in range(4):
        low = img[ya][xa][c] * (1 - wx) + img[ya][xb][c] * wx
        high = img[yb][xa][c] * (1 - wx) + img[yb][xb][c] * wx
        out.append(low * (1 - wy) + high * wy)
    return out


def to_bytes(values):
    return tuple(int(clamp(round(v), 0, 255)) for v in values)


def grade(img, brightness, saturation, contrast):
    out = []
    for row in img:
        new_row = []
        for (r, g, b, a) in row:
            c = [v / 255.0 * brightness for v in (r, g, b)]
            lum = 0.2125 * c[0] + 0.7154 * c[1] + 0.0721 * c[2]
            c = [lum + (v - lum) * saturation for v in c]
            c = [0.5 + (v - 0.5) * contrast for v in c]
            new_row.append(to_bytes([clamp(v, 0.0, 1.0) * 255.0 for v in c] + [a]))
        out.append(new_row)
    return out


def grey(img, amount):
    out = []
    for row in img:
        new_row = []
        for (r, g, b, a) in row:
            lum = 0.299 * r + 0.587 * g + 0.114 * b
            new_row.append(to_bytes([v + (lum - v) * amount for v in (r, g, b)] + [a]))
        out.append(new_row)
    return out


def warp(img, source_point):
    out = []
    for y in range(H):
        new_row = []
        for x in range(W):
            p = source_point(x, y)
            new_row.append(img[y][x] if p is None else to_bytes(sample(img, p[0], p[1])))
        out.append(new_row)
    return out


def speed_lines(img, cx, cy, strength, n):
    out = []
    for y in range(H):
        new_row = []
        for x in range(W):
            total = [0.0] * 4
            for i in range(n):
                k = strength * i / n
                px, py = x + 0.5, y + 0.5
                s = sample(img, px + (cx * W - px) * k - 0.5, py + (cy * H - py) * k - 0.5)
                total = [t + v for t, v in zip(total, s)]
            new_row.append(to_bytes([t / n for t in total]))
        out.append(new_row)
    return out


def ripple(img, sx, sy, distance_factor, time_factor, total_factor, wave_width, wave_distance, time):
    def source(x, y):
        dx, dy = x + 0.5 - sx * W, y + 0.5 - sy * H
        pixels = math.hypot(dx, dy)
        d = pixels / H
        band = clamp(wave_width - abs(wave_distance - d), 0.0, 1.0)
        if band <= 0 or pixels <= 0:
            return None
        shift = math.sin(d * distance_factor + time * time_factor) * total_factor * 0.01 * band * H
        return (x + dx / pixels * shift, y + dy / pixels * shift)
    return warp(img, source)


def rotate_about_centre(px, py, theta):
    c, s = math.cos(theta), math.sin(theta)
    return (px * c - py * s + W / 2 - 0.5, px * s + py * c + H / 2 - 0.5)


def swirl(img, angle, radius):
    limit = radius * H

    def source(x, y):
        px, py = x + 0.5 - W / 2, y + 0.5 - H / 2
        d = math.hypot(px, py)
        if d >= limit:
            return None
        f = 1.0 - d / limit
        return rotate_about_centre(px, py, angle * f * f)
    return warp(img, source)


def twist(img, angle):
    return warp(img, lambda x, y: rotate_about_centre(x + 0.5 - W / 2, y + 0.5 - H / 2, angle))


def ui_wave(img, frequency, magnitude, time):
    def source(x, y):
        v = (y + 0.5) / H
        return (x + math.sin(v * frequency + time) * magnitude * W, float(y))
    return warp(img, source)


def write_png(path, img):
    raw = b""
    for y in reversed(range(H)):  # PNG rows run top first
        raw += b"\x00" + b"".join(struct.pack("BBBB", *img[y][x]) for x in range(W))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "fixtures", "effects")
    os.makedirs(out, exist_ok=True)
    img = make_input()
    pictures = {
        "input": img,
        "grade": grade(img, 1.2, 0.6, 1.3),
        "grey": grey(img, 0.7),
        "speed_lines": speed_lines(img, 0.3, 0.6, 0.5, 8),
        "ripple": ripple(img, 0.4, 0.5, 20.0, -30.0, 30.0, 0.5, 0.4, 0.25),
        "ripple_ring": ripple(img, 0.5, 0.5, 25.0, -30.0, 40.0, 0.2, 0.6, 0.1),
        "swirl": swirl(img, 2.0, 0.45),
        "twist": twist(img, 0.4),
        "ui_wave": ui_wave(img, 6.0, 0.08, 0.5),
    }
    for name, picture in pictures.items():
        write_png(os.path.join(out, name + ".png"), picture)


if __name__ == "__main__":
    main()
