#!/usr/bin/env python3
"""Draws the pictures of the data folder from simple shapes.

Run from the repository root; writes 24-bit BMP files into sysdata/. The files
are committed, so this runs only when a picture is changed.
"""
import math
import struct
import sys
from pathlib import Path

FACE = (240, 240, 240)


class Canvas:
    def __init__(self, width, height, colour):
        self.w, self.h = width, height
        self.px = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour, alpha=1.0):
        if 0 <= x < self.w and 0 <= y < self.h:
            if alpha >= 1.0:
                self.px[y][x] = colour
            else:
                old = self.px[y][x]
                self.px[y][x] = tuple(round(o + (c - o) * alpha) for o, c in zip(old, colour))

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = colour

    def gradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.px[y] = [c] * self.w

    def circle(self, cx, cy, r, colour, ring=None):
        """A filled disc, or a ring of the given width; edges smoothed."""
        for y in range(int(cy - r - 2), int(cy + r + 3)):
            for x in range(int(cx - r - 2), int(cx + r + 3)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                cover = min(1.0, max(0.0, r - d + 0.5))
                if ring is not None:
                    cover = min(cover, min(1.0, max(0.0, d - (r - ring) + 0.5)))
                if cover > 0:
                    self.put(x, y, colour, cover)

    def line(self, x0, y0, x1, y1, width, colour):
        """A thick line with round ends; edges smoothed."""
        half = width / 2.0
        lo_x, hi_x = int(min(x0, x1) - half - 2), int(max(x0, x1) + half + 3)
        lo_y, hi_y = int(min(y0, y1) - half - 2), int(max(y0, y1) + half + 3)
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1.0
        for y in range(lo_y, hi_y):
            for x in range(lo_x, hi_x):
                px, py = x + 0.5, y + 0.5
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
                d = math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))
                cover = min(1.0, max(0.0, half - d + 0.5))
                if cover > 0:
                    self.put(x, y, colour, cover)

    def save(self, path):
        row = (self.w * 3 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for r, g, b in self.px[y]:
                line += bytes((b, g, r))
            line += b"\0" * (row - len(line))
            data += line
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 3780, 3780,
                           0, 0)
        Path(path).write_bytes(header + info + data)


def splash(path):
    c = Canvas(500, 320, (0, 0, 0))
    c.gradient((18, 48, 92), (6, 16, 36))
    # A servo motor seen from the side: body, flange, shaft and encoder cap.
    c.rect(150, 110, 330, 210, (150, 158, 170))
    c.rect(150, 110, 330, 122, (190, 198, 210))
    for x in range(170, 320, 16):
        c.rect(x, 110, x + 6, 210, (120, 128, 140))
    c.rect(330, 96, 352, 224, (170, 178, 190))
    c.rect(352, 150, 420, 170, (210, 214, 220))
    c.rect(110, 122, 150, 198, (60, 66, 76))
    c.rect(120, 198, 140, 236, (60, 66, 76))
    # Speed curve of a positioning move across the foot of the picture.
    points = [(40, 290), (120, 250), (300, 250), (380, 290)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        c.line(x0, y0, x1, y1, 4, (255, 170, 40))
    c.line(30, 292, 470, 292, 2, (200, 200, 200))
    c.circle(436, 60, 28, (255, 170, 40), ring=6)
    c.line(436, 60, 452, 44, 5, (255, 170, 40))
    c.save(path)


def ok_button(path):
    c = Canvas(24, 24, FACE)
    c.line(5, 13, 10, 18, 3.2, (20, 140, 40))
    c.line(10, 18, 19, 6, 3.2, (20, 140, 40))
    c.save(path)


def cancel_button(path):
    c = Canvas(24, 24, FACE)
    c.line(6, 6, 18, 18, 3.2, (200, 30, 30))
    c.line(18, 6, 6, 18, 3.2, (200, 30, 30))
    c.save(path)


def close_button(path):
    c = Canvas(24, 24, FACE)
    # A door left open with an arrow leaving it.
    c.rect(4, 3, 14, 21, (110, 80, 50))
    c.rect(6, 5, 12, 19, (200, 170, 120))
    c.line(12, 12, 21, 12, 2.4, (30, 70, 160))
    c.line(21, 12, 17, 8, 2.4, (30, 70, 160))
    c.line(21, 12, 17, 16, 2.4, (30, 70, 160))
    c.save(path)


def symbol_list_button(path):
    c = Canvas(24, 24, FACE)
    # A small table: a heading row, a symbol column and three rows of text.
    c.rect(3, 4, 21, 20, (255, 255, 255))
    c.rect(3, 4, 21, 7, (60, 96, 160))
    for y in (11, 15, 19):
        c.rect(3, y, 21, y + 1, (170, 176, 186))
    c.rect(8, 7, 9, 20, (170, 176, 186))
    for y in (8, 12, 16):
        c.rect(4, y + 1, 7, y + 2, (30, 30, 30))
        c.rect(10, y + 1, 19, y + 2, (90, 90, 90))
    c.save(path)


def text_file_button(path):
    c = Canvas(24, 24, FACE)
    # A page of text with an arrow going into it.
    c.rect(6, 3, 19, 22, (120, 120, 120))
    c.rect(7, 4, 18, 21, (255, 255, 255))
    for y in (7, 10, 13, 16):
        c.rect(9, y, 16, y + 1, (90, 90, 90))
    c.line(4, 12, 12, 12, 2.4, (20, 140, 40))
    c.line(12, 12, 9, 9, 2.4, (20, 140, 40))
    c.line(12, 12, 9, 15, 2.4, (20, 140, 40))
    c.save(path)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "sysdata")
    splash(out / "KALVE40.BMP")
    ok_button(out / "60052.BMP")
    cancel_button(out / "60046.BMP")
    close_button(out / "60048.BMP")
    symbol_list_button(out / "60107.BMP")
    text_file_button(out / "60202.BMP")


if __name__ == "__main__":
    main()
