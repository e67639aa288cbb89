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


# ---- Load-inertia calculator pictures and buttons ----

# A small 5 x 7 pixel font for the dimension letters of the calculator
# pictures; each row is five bits, the top row first.
GLYPHS = {
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "s": ["00000", "00000", "01111", "10000", "01110", "00001", "11110"],
    "p": ["00000", "00000", "11110", "10001", "11110", "10000", "10000"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "r": ["00000", "00000", "01110", "10001", "10001", "11110", "10000"],  # rho
    "u": ["00000", "00000", "10001", "10001", "10011", "11101", "10000"],  # mu
}

INK = (235, 235, 235)
BODY = (90, 150, 210)
BODY_DARK = (50, 100, 160)
DIM = (255, 200, 60)
AXIS = (150, 150, 150)


def text(c, x, y, s, colour=DIM, scale=2):
    for ch in s:
        rows = GLYPHS.get(ch)
        if rows:
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "1":
                        c.rect(x + rx * scale, y + ry * scale, x + (rx + 1) * scale,
                               y + (ry + 1) * scale, colour)
        x += 6 * scale


def arrow_line(c, x0, y0, x1, y1, colour=DIM):
    """A dimension line with arrow heads at both ends."""
    c.line(x0, y0, x1, y1, 1.4, colour)
    length = math.hypot(x1 - x0, y1 - y0) or 1.0
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    for (px, py, sx) in ((x0, y0, 1), (x1, y1, -1)):
        for side in (-1, 1):
            c.line(px, py, px + sx * (7 * ux) + side * 3.5 * uy, py + sx * (7 * uy) - side * 3.5 * ux,
                   1.4, colour)


def dashed(c, x0, y0, x1, y1, colour=AXIS, dash=8, gap=4):
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    t = 0.0
    while t < length:
        e = min(length, t + dash)
        c.line(x0 + ux * t, y0 + uy * t, x0 + ux * e, y0 + uy * e, 1.2, colour)
        t = e + gap


def ellipse(c, cx, cy, rx, ry, colour, width=1.6, filled=None):
    if filled is not None:
        for y in range(int(cy - ry), int(cy + ry) + 1):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) <= 1:
                half = rx * math.sqrt(1 - dy * dy)
                c.rect(int(cx - half), y, int(cx + half) + 1, y + 1, filled)
    steps = 90
    pts = [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
           for i in range(steps + 1)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        c.line(ax, ay, bx, by, width, colour)


def cylinder(c, x0, x1, cy, r, colour=BODY, bore=0):
    """A cylinder lying along x from x0 to x1, seen a little from the side."""
    ry = r * 0.35
    c.rect(int(x0), int(cy - r), int(x1), int(cy + r), colour)
    ellipse(c, x1, cy, ry, r, INK, filled=BODY_DARK)
    c.line(x0, cy - r, x1, cy - r, 1.6, INK)
    c.line(x0, cy + r, x1, cy + r, 1.6, INK)
    ellipse(c, x0, cy, ry, r, INK)
    c.rect(int(x0 - ry - 2), int(cy - r - 2), int(x0), int(cy + r + 3), (0, 0, 0))
    ellipse(c, x0, cy, ry, r, INK, filled=colour)
    if bore:
        ellipse(c, x0, cy, ry * bore / r, bore, INK, filled=(0, 0, 0))


def gd2_hollow(path, mass):
    c = Canvas(290, 230, (0, 0, 0))
    cylinder(c, 90, 220, 110, 60, bore=25)
    dashed(c, 40, 110, 265, 110)
    arrow_line(c, 60, 50, 60, 170)
    text(c, 22, 104, "D1")
    arrow_line(c, 110, 85, 110, 135)
    text(c, 118, 120, "D2")
    if mass:
        text(c, 150, 186, "W")
    else:
        arrow_line(c, 90, 195, 220, 195)
        text(c, 148, 203, "L")
    c.save(path)


def gd2_prism(path, mass):
    c = Canvas(290, 230, (0, 0, 0))
    # Box a x b seen on its end, the length going back.
    fx0, fy0, fx1, fy1 = 70, 80, 150, 170
    d = 60
    c.rect(fx0, fy0, fx1, fy1, BODY)
    for (ax, ay), (bx, by) in (((fx0, fy0), (fx0 + d, fy0 - d * 0.6)), ((fx1, fy0), (fx1 + d, fy0 - d * 0.6)),
                               ((fx1, fy1), (fx1 + d, fy1 - d * 0.6))):
        c.line(ax, ay, bx, by, 1.6, INK)
    c.line(fx0 + d, fy0 - d * 0.6, fx1 + d, fy0 - d * 0.6, 1.6, INK)
    c.line(fx1 + d, fy0 - d * 0.6, fx1 + d, fy1 - d * 0.6, 1.6, INK)
    for (ax, ay, bx, by) in ((fx0, fy0, fx1, fy0), (fx1, fy0, fx1, fy1), (fx1, fy1, fx0, fy1),
                             (fx0, fy1, fx0, fy0)):
        c.line(ax, ay, bx, by, 1.6, INK)
    arrow_line(c, fx0, 188, fx1, 188)
    text(c, 104, 196, "b")
    arrow_line(c, 52, fy0, 52, fy1)
    text(c, 30, 118, "a")
    # The axis, parallel to the length, at distance e from the centre line.
    cx, cy = (fx0 + fx1) / 2, (fy0 + fy1) / 2
    ax, ay = 235, 160
    c.circle(cx, cy, 3, DIM)
    c.circle(ax, ay, 4, (255, 90, 90))
    dashed(c, ax - 30, ay + 18, ax + 30, ay - 18, (255, 90, 90))
    arrow_line(c, cx, cy, ax, ay)
    text(c, 195, 172, "e")
    if mass:
        text(c, 160, 30, "W")
    else:
        arrow_line(c, fx1 + 8, fy1 + 4, fx1 + d + 8, fy1 - d * 0.6 + 4)
        text(c, 232, 120, "L")
    c.save(path)


def gd2_gears(path):
    c = Canvas(290, 230, (0, 0, 0))
    c.circle(95, 120, 40, BODY)
    c.circle(95, 120, 40, INK, ring=2)
    c.circle(185, 120, 60, BODY_DARK)
    c.circle(185, 120, 60, INK, ring=2)
    for (cx, r) in ((95, 40), (185, 60)):
        teeth = int(r / 3)
        for i in range(teeth):
            a = 2 * math.pi * i / teeth
            c.line(cx + r * math.cos(a), 120 + r * math.sin(a), cx + (r + 6) * math.cos(a),
                   120 + (r + 6) * math.sin(a), 3, INK)
    c.circle(95, 120, 5, INK)
    c.circle(185, 120, 6, INK)
    arrow_line(c, 55, 200, 135, 200)
    text(c, 82, 208, "D1")
    arrow_line(c, 125, 22, 245, 22)
    text(c, 172, 4, "D2")
    text(c, 40, 40, "L1")
    text(c, 232, 180, "L2")
    c.save(path)


def gd2_screw(path):
    c = Canvas(290, 230, (0, 0, 0))
    # Table with two masses on a nut, driven by the screw below.
    c.rect(90, 70, 200, 95, BODY)
    c.rect(100, 40, 140, 70, BODY_DARK)
    c.rect(150, 50, 190, 70, BODY_DARK)
    text(c, 104, 20, "W1")
    text(c, 152, 28, "W2")
    c.rect(125, 95, 165, 125, (120, 120, 130))
    c.rect(30, 104, 270, 116, (170, 170, 180))
    for x in range(34, 268, 8):
        c.line(x, 104, x + 6, 116, 1.4, (60, 60, 70))
    dashed(c, 15, 110, 285, 110)
    arrow_line(c, 30, 150, 270, 150)
    text(c, 144, 158, "L")
    arrow_line(c, 22, 104, 22, 116)
    text(c, 4, 88, "D")
    arrow_line(c, 202, 126, 218, 126)
    text(c, 222, 128, "P")
    c.save(path)


def gd2_pinion(path):
    c = Canvas(290, 230, (0, 0, 0))
    c.rect(20, 150, 270, 170, (170, 170, 180))
    for x in range(24, 268, 10):
        c.rect(x, 144, x + 5, 150, (170, 170, 180))
    c.circle(145, 105, 38, BODY)
    c.circle(145, 105, 38, INK, ring=2)
    c.circle(145, 105, 5, INK)
    c.rect(30, 110, 80, 150, BODY_DARK)
    c.rect(210, 120, 260, 150, BODY_DARK)
    text(c, 42, 92, "W1")
    text(c, 222, 102, "W2")
    arrow_line(c, 107, 40, 183, 40)
    text(c, 138, 20, "D")
    text(c, 190, 60, "L")
    c.save(path)


def gd2_cone(path, truncated):
    c = Canvas(290, 230, (0, 0, 0))
    base_x, tip_x, cy, r = 70, 240, 115, 80
    top = 32 if truncated else 0
    end_x = 190 if truncated else tip_x
    pts = [(base_x, cy - r), (end_x, cy - top), (end_x, cy + top), (base_x, cy + r)]
    for x in range(base_x, end_x):
        half = r + (top - r) * (x + 0.5 - base_x) / (end_x - base_x)
        c.rect(x, int(cy - half), x + 1, int(cy + half), BODY)
    for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
        c.line(ax, ay, bx, by, 1.6, INK)
    ellipse(c, base_x, cy, 22, r, INK, filled=BODY_DARK)
    dashed(c, 30, cy, 270, cy)
    arrow_line(c, 40, cy - r, 40, cy + r)
    text(c, 6 if truncated else 14, cy - 6, "D1" if truncated else "D")
    if truncated:
        arrow_line(c, 210, cy - top, 210, cy + top)
        text(c, 218, cy - 6, "D2")
    arrow_line(c, base_x, 212, end_x, 212)
    text(c, (base_x + end_x) // 2 - 6, 192, "L")
    c.save(path)


def gd2_friction(path):
    c = Canvas(290, 230, (0, 0, 0))
    c.rect(20, 160, 270, 175, (170, 170, 180))
    for x in range(20, 270, 12):
        c.line(x, 175, x - 8, 185, 1.4, (120, 120, 130))
    c.rect(100, 100, 190, 160, BODY)
    c.line(145, 30, 145, 95, 3, DIM)
    c.line(145, 95, 137, 82, 3, DIM)
    c.line(145, 95, 153, 82, 3, DIM)
    text(c, 156, 40, "W")
    c.line(195, 130, 260, 130, 3, (255, 90, 90))
    c.line(260, 130, 248, 122, 3, (255, 90, 90))
    c.line(260, 130, 248, 138, 3, (255, 90, 90))
    text(c, 240, 100, "F", (255, 90, 90))
    text(c, 40, 190, "u")
    c.save(path)


def icon(path, draw, disabled=False):
    c = Canvas(24, 24, FACE)
    draw(c, (150, 150, 150) if disabled else None)
    c.save(path)


def set_icon(c, grey):
    col = grey or (30, 70, 160)
    c.rect(3, 8, 15, 16, (255, 255, 255))
    c.line(3, 8, 15, 8, 1, (90, 90, 90))
    c.line(3, 16, 15, 16, 1, (90, 90, 90))
    c.line(15, 12, 21, 12, 2.4, col)
    c.line(21, 12, 18, 9, 2.4, col)
    c.line(21, 12, 18, 15, 2.4, col)


def calc_icon(c, grey):
    c.rect(5, 3, 19, 21, grey or (70, 70, 80))
    c.rect(7, 5, 17, 9, (180, 220, 180))
    for y in (11, 15):
        for x in (7, 11, 15):
            c.rect(x, y, x + 2, y + 2, (240, 240, 240))


def list_icon(c, grey):
    c.rect(5, 3, 19, 21, (255, 255, 255))
    col = grey or (40, 40, 40)
    for y in (6, 10, 14, 18):
        c.line(8, y, 16, y, 1.2, col)
    c.line(5, 3, 19, 3, 1, col)
    c.line(5, 21, 19, 21, 1, col)


def input_icon(c, grey):
    col = grey or (20, 140, 40)
    c.line(20, 6, 20, 14, 2.6, col)
    c.line(20, 14, 6, 14, 2.6, col)
    c.line(6, 14, 10, 10, 2.6, col)
    c.line(6, 14, 10, 18, 2.6, col)


def print_icon(c, grey):
    col = grey or (70, 70, 80)
    c.rect(7, 3, 17, 10, (255, 255, 255))
    c.rect(3, 10, 21, 17, col)
    c.rect(7, 15, 17, 21, (255, 255, 255))
    c.line(9, 18, 15, 18, 1, (90, 90, 90))


def calculator_pictures(out):
    gd2_hollow(out / "GD2PIC0.BMP", False)
    gd2_hollow(out / "GD2PIC1.BMP", True)
    gd2_prism(out / "GD2PIC2.BMP", False)
    gd2_prism(out / "GD2PIC3.BMP", True)
    gd2_gears(out / "GD2PIC4.BMP")
    gd2_screw(out / "GD2PIC5.BMP")
    gd2_pinion(out / "GD2PIC6.BMP")
    gd2_cone(out / "GD2PIC7.BMP", False)
    gd2_cone(out / "GD2PIC8.BMP", True)
    gd2_friction(out / "GD2PIC9.BMP")
    icon(out / "60076.BMP", set_icon)
    icon(out / "60078.BMP", calc_icon)
    icon(out / "60080.BMP", list_icon)
    icon(out / "60082.BMP", list_icon, True)
    icon(out / "60071.BMP", input_icon)
    icon(out / "60073.BMP", input_icon, True)
    icon(out / "60067.BMP", print_icon)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "sysdata")
    splash(out / "KALVE40.BMP")
    ok_button(out / "60052.BMP")
    cancel_button(out / "60046.BMP")
    close_button(out / "60048.BMP")
    calculator_pictures(out)


if __name__ == "__main__":
    main()
