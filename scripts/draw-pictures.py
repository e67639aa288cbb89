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

    def frame(self, x0, y0, x1, y1, width, colour):
        """The outline of a rectangle."""
        for a, b, c, d in ((x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)):
            self.line(a, b, c, d, width, colour)

    def save_rle8(self, path):
        """An 8-bit BMP with run-length coding: line drawings on white stay small."""
        levels = [0, 51, 102, 153, 204, 255]
        greys = [round(i * 255 / 39) for i in range(40)]
        palette = [(r, g, b) for r in levels for g in levels for b in levels]
        palette += [(v, v, v) for v in greys]

        def index(colour):
            r, g, b = colour
            cube = tuple(min(range(6), key=lambda i: abs(levels[i] - v)) for v in (r, g, b))
            c = cube[0] * 36 + cube[1] * 6 + cube[2]
            grey = min(range(40), key=lambda i: abs(greys[i] - (r + g + b) / 3))
            err_c = sum((palette[c][k] - colour[k]) ** 2 for k in range(3))
            err_g = sum((greys[grey] - colour[k]) ** 2 for k in range(3))
            return c if err_c <= err_g else 216 + grey

        cache = {}
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            row = []
            for colour in self.px[y]:
                if colour not in cache:
                    cache[colour] = index(colour)
                row.append(cache[colour])
            x = 0
            while x < len(row):
                run = 1
                while x + run < len(row) and run < 255 and row[x + run] == row[x]:
                    run += 1
                data += bytes((run, row[x]))
                x += run
            data += b"\0\0"
        data += b"\0\1"
        table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
        offset = 14 + 40 + len(table)
        header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 8, 1, len(data), 3780, 3780,
                           256, 0)
        Path(path).write_bytes(header + info + table + data)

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

# Print pictures of the mechanisms: side views in dark lines on white, sized
# for the picture box of the printed pages (5295 x 3675 twips, 15 twips a
# pixel). Named "mchpic" + (kind + 1) + (transmission + 1) + "p.bmp".
WHITE = (255, 255, 255)
INK = (40, 40, 40)
STEEL = (170, 176, 186)
DARK = (110, 116, 128)
BLUE = (40, 90, 170)
LOAD = (230, 150, 60)
PRINT_W, PRINT_H = 353, 245


def motor(c, x, y, w=60, h=44):
    """A servo motor seen from the side, its shaft end at (x + w, y)."""
    c.rect(x, y - h // 2, x + w, y + h // 2, STEEL)
    c.frame(x, y - h // 2, x + w, y + h // 2, 2, INK)
    c.rect(x - 14, y - h // 2 + 6, x, y + h // 2 - 6, DARK)
    c.frame(x - 14, y - h // 2 + 6, x, y + h // 2 - 6, 2, INK)
    c.rect(x + w, y - h // 2 - 4, x + w + 6, y + h // 2 + 4, DARK)
    return x + w + 6


def shaft(c, x0, x1, y, width=5):
    c.line(x0, y, x1, y, width, INK)
    return x1


def coupling(c, x, y):
    c.rect(x, y - 10, x + 14, y + 10, BLUE)
    c.frame(x, y - 10, x + 14, y + 10, 1.5, INK)
    return x + 14


def gearbox(c, x, y):
    c.rect(x, y - 18, x + 30, y + 18, DARK)
    c.frame(x, y - 18, x + 30, y + 18, 2, INK)
    c.circle(x + 15, y, 7, INK, ring=2)
    return x + 30


def drive(c, transmission, x, y):
    """The motor and its transmission; returns the x where the load side starts."""
    if transmission == 3:
        return x
    end = motor(c, x, y)
    if transmission == 0:
        end = shaft(c, end, end + 8, y)
        end = gearbox(c, end, y)
        end = shaft(c, end, end + 8, y)
        end = coupling(c, end, y)
    elif transmission == 1:
        end = shaft(c, end, end + 10, y)
        end = coupling(c, end, y)
    else:
        end = shaft(c, end, end + 8, y)
        end = gearbox(c, end, y)
    return shaft(c, end, end + 8, y)


def screw(c, x0, x1, y):
    c.line(x0, y, x1, y, 8, DARK)
    for x in range(int(x0) + 4, int(x1) - 2, 7):
        c.line(x, y - 4, x + 5, y + 4, 1.5, INK)
    c.rect(x1, y - 9, x1 + 8, y + 9, STEEL)


def table(c, x, y, w=70, h=18):
    c.rect(x, y - h, x + w, y, STEEL)
    c.frame(x, y - h, x + w, y, 2, INK)
    c.rect(x + 15, y - h - 22, x + w - 15, y - h, LOAD)
    c.frame(x + 15, y - h - 22, x + w - 15, y - h, 2, INK)


def ground(c, x0, x1, y):
    c.line(x0, y, x1, y, 2, INK)
    for x in range(int(x0), int(x1), 12):
        c.line(x + 8, y, x, y + 8, 1.2, INK)


def arrow(c, x0, y0, x1, y1, colour=BLUE):
    c.line(x0, y0, x1, y1, 2.5, colour)
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    ux, uy = dx / n, dy / n
    for sx, sy in ((-uy, ux), (uy, -ux)):
        c.line(x1, y1, x1 - 10 * ux + 5 * sx, y1 - 10 * uy + 5 * sy, 2.5, colour)


def pulley(c, x, y, r):
    c.circle(x, y, r, STEEL)
    c.circle(x, y, r, INK, ring=2)
    c.circle(x, y, 4, INK)


def kind_picture(kind, transmission):
    c = Canvas(PRINT_W, PRINT_H, WHITE)
    if kind == 0:  # horizontal ball screw
        x = drive(c, transmission, 30, 150)
        screw(c, x, 320, 150)
        table(c, 190, 141)
        arrow(c, 200, 70, 270, 70)
        ground(c, 20, 335, 180)
    elif kind == 1:  # vertical ball screw, motor on top
        c.rect(150, 18, 194, 78, STEEL)
        c.frame(150, 18, 194, 78, 2, INK)
        if transmission != 1:
            c.rect(154, 78, 190, 100, DARK)
        c.line(172, 100, 172, 225, 8, DARK)
        for y in range(104, 222, 7):
            c.line(168, y, 176, y + 5, 1.5, INK)
        c.rect(140, 150, 204, 180, STEEL)
        c.frame(140, 150, 204, 180, 2, INK)
        c.rect(204, 140, 250, 190, LOAD)
        c.frame(204, 140, 250, 190, 2, INK)
        arrow(c, 280, 200, 280, 130)
        ground(c, 100, 260, 230)
    elif kind in (2, 6, 7):  # rack and pinion or belt: horizontal, vertical, inclined
        if kind == 2:
            x = drive(c, transmission, 30, 110)
            pulley(c, x + 20, 110, 20)
            c.line(x, 132, 330, 132, 6, DARK)
            for xx in range(int(x), 330, 8):
                c.line(xx, 129, xx + 4, 135, 1.2, INK)
            table(c, 220, 160, 80, 20)
            arrow(c, 230, 80, 300, 80)
            ground(c, 20, 335, 190)
        elif kind == 6:
            x = drive(c, transmission, 30, 50)
            pulley(c, x + 24, 50, 24)
            c.line(x + 48, 50, x + 48, 225, 3, INK)
            c.rect(x + 35, 150, x + 85, 200, LOAD)
            c.frame(x + 35, 150, x + 85, 200, 2, INK)
            arrow(c, x + 120, 200, x + 120, 130)
            ground(c, 20, 335, 232)
        else:
            x = drive(c, transmission, 30, 190)
            pulley(c, x + 20, 190, 20)
            c.line(x + 20, 170, 330, 40, 6, DARK)
            c.line(x + 40, 205, 335, 80, 2, INK)
            cx, cy = 250, 95
            c.line(cx - 30, cy + 12, cx + 20, cy - 10, 30, LOAD)
            arrow(c, 190, 70, 250, 45)
    elif kind == 3:  # roll feed
        x = drive(c, transmission, 20, 110)
        pulley(c, x + 40, 110, 30)
        pulley(c, x + 40, 172, 30)
        c.line(x + 100, 141, 335, 141, 6, LOAD)
        c.line(x - 10, 141, x + 10, 141, 6, LOAD)
        arrow(c, 250, 170, 320, 170)
    elif kind == 4:  # rotary table
        x = drive(c, transmission, 30, 175)
        c.line(x, 175, 230, 175, 5, INK)
        c.rect(215, 110, 245, 200, DARK)
        c.line(230, 110, 230, 80, 7, INK)
        for dy in range(-14, 15):
            half = math.sqrt(max(0.0, 1 - (dy / 14) ** 2)) * 90
            c.line(230 - half, 70 + dy, 230 + half, 70 + dy, 1.5, STEEL)
        c.frame(140, 56, 320, 84, 1, WHITE)
        c.rect(200, 40, 260, 62, LOAD)
        arrow(c, 300, 105, 330, 90)
        ground(c, 20, 335, 215)
    elif kind == 5:  # conveyor on pulleys
        x = drive(c, transmission, 20, 180)
        pulley(c, 130, 120, 22)
        pulley(c, 310, 120, 22)
        c.line(130, 98, 310, 98, 3, INK)
        c.line(130, 142, 310, 142, 3, INK)
        c.line(x, 180, 130, 180, 4, INK)
        c.line(130, 142, 130, 180, 4, INK)
        for bx in (160, 230):
            c.rect(bx, 66, bx + 40, 98, LOAD)
            c.frame(bx, 66, bx + 40, 98, 2, INK)
        arrow(c, 200, 40, 280, 40)
        ground(c, 20, 335, 215)
    elif kind in (8, 9):  # winding machine, take-up or let-off
        x = drive(c, transmission, 20, 150)
        c.circle(x + 60, 150, 55, LOAD)
        c.circle(x + 60, 150, 55, INK, ring=2)
        c.circle(x + 60, 150, 14, STEEL)
        c.line(x + 60, 95, 335, 95, 4, INK)
        pulley(c, 300, 120, 14)
        if kind == 8:
            arrow(c, 330, 70, 270, 70)
        else:
            arrow(c, 270, 70, 330, 70)
    elif kind == 10:  # drive given by its torques
        x = drive(c, transmission, 30, 130)
        c.line(x, 130, 250, 130, 6, INK)
        c.rect(250, 70, 300, 190, STEEL)
        c.frame(250, 70, 300, 190, 2, INK)
        c.circle(275, 45, 18, BLUE, ring=3)
        arrow(c, 290, 30, 300, 42)
        ground(c, 20, 335, 215)
    else:  # linear servo motor: magnet track and moving coil
        c.rect(20, 160, 335, 180, DARK)
        for mx in range(24, 330, 20):
            c.rect(mx, 162, mx + 9, 178, BLUE)
        c.rect(120, 110, 220, 150, STEEL)
        c.frame(120, 110, 220, 150, 2, INK)
        table(c, 130, 110, 80, 14)
        arrow(c, 240, 80, 310, 80)
        ground(c, 20, 335, 190)
    c.frame(0, 0, PRINT_W - 1, PRINT_H - 1, 1, WHITE)
    return c


# Transmissions each kind offers: every kind 0 to 2, except the rotary table
# (no direct coupling); the linear servo motor has its direct drive besides.
def print_pictures(out):
    for kind in range(12):
        for transmission in range(4):
            if transmission == 1 and kind == 5:
                continue
            if transmission == 3 and kind != 11:
                continue
            path = out / f"mchpic{kind + 1}{transmission + 1}p.bmp"
            kind_picture(kind, transmission).save_rle8(path)


def print_button(path):
    c = Canvas(24, 24, FACE)
    c.rect(6, 3, 18, 9, (250, 250, 250))
    c.rect(3, 9, 21, 17, (120, 124, 132))
    c.rect(6, 14, 18, 22, (250, 250, 250))
    c.line(8, 17, 16, 17, 1, (60, 60, 60))
    c.line(8, 19, 14, 19, 1, (60, 60, 60))
    c.save(path)


def sheet_button(path, ink):
    c = Canvas(24, 24, FACE)
    c.rect(5, 2, 18, 22, (250, 250, 250))
    c.frame(5, 2, 18, 22, 1, ink)
    for y in (7, 11, 15):
        c.line(8, y, 15, y, 1, ink)
    c.line(13, 20, 21, 8, 2.4, ink)
    c.save(path)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "sysdata")
    splash(out / "KALVE40.BMP")
    ok_button(out / "60052.BMP")
    cancel_button(out / "60046.BMP")
    close_button(out / "60048.BMP")
    print_pictures(out)
    sheet_button(out / "60056.BMP", (30, 70, 160))
    sheet_button(out / "60058.BMP", (160, 160, 160))
    print_button(out / "60059.BMP")


if __name__ == "__main__":
    main()
