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


# --- Shapes in any direction -------------------------------------------------


def fill_polygon(c, points, colour, alpha=1.0):
    """Fills a polygon; edges are smoothed by 4 sub-scanlines per row and
    exact horizontal coverage."""
    if len(points) < 3:
        return
    ys = [p[1] for p in points]
    y_lo, y_hi = max(0, int(math.floor(min(ys)))), min(c.h - 1, int(math.ceil(max(ys))))
    edges = list(zip(points, points[1:] + points[:1]))
    sub = 4
    for y in range(y_lo, y_hi + 1):
        cover = {}
        for s in range(sub):
            sy = y + (s + 0.5) / sub
            xs = []
            for (x0, y0), (x1, y1) in edges:
                if (y0 <= sy < y1) or (y1 <= sy < y0):
                    xs.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                a, b = max(a, 0.0), min(b, float(c.w))
                if b <= a:
                    continue
                ia, ib = int(a), int(b)
                if ia == ib:
                    cover[ia] = cover.get(ia, 0.0) + (b - a) / sub
                    continue
                cover[ia] = cover.get(ia, 0.0) + (ia + 1 - a) / sub
                for x in range(ia + 1, min(ib, c.w)):
                    cover[x] = cover.get(x, 0.0) + 1.0 / sub
                if ib < c.w:
                    cover[ib] = cover.get(ib, 0.0) + (b - ib) / sub
        for x, v in cover.items():
            if v > 0.001:
                c.put(x, y, colour, min(1.0, v) * alpha)


def fill_ellipse(c, cx, cy, rx, ry, colour, start=0.0, end=360.0, alpha=1.0):
    n = 96
    pts = []
    if end - start < 360:
        pts.append((cx, cy))
    for i in range(n + 1):
        a = math.radians(start + (end - start) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    fill_polygon(c, pts, colour, alpha)


def shade(colour, f):
    """Lighter (f > 0) or darker (f < 0) by a fraction."""
    if f >= 0:
        return tuple(round(v + (255 - v) * f) for v in colour)
    return tuple(round(v * (1 + f)) for v in colour)


class Frame:
    """Local drawing axes: u along a shaft or travel, v across it, placed at
    (ox, oy) and turned by `angle` degrees (0: u to the right, 90: u down)."""

    def __init__(self, c, ox, oy, angle=0.0):
        self.c, self.ox, self.oy = c, ox, oy
        a = math.radians(angle)
        self.cos, self.sin = math.cos(a), math.sin(a)

    def at(self, u, v):
        return (self.ox + u * self.cos - v * self.sin, self.oy + u * self.sin + v * self.cos)

    def box(self, u0, v0, u1, v1, colour, alpha=1.0):
        fill_polygon(self.c, [self.at(u0, v0), self.at(u1, v0), self.at(u1, v1), self.at(u0, v1)],
                     colour, alpha)

    def poly(self, uvs, colour, alpha=1.0):
        fill_polygon(self.c, [self.at(u, v) for u, v in uvs], colour, alpha)

    def line(self, u0, v0, u1, v1, width, colour):
        (x0, y0), (x1, y1) = self.at(u0, v0), self.at(u1, v1)
        self.c.line(x0, y0, x1, y1, width, colour)

    def cylinder(self, u0, u1, d, colour, v=0.0):
        """A round part seen from the side: shaded across its axis."""
        bands = max(6, int(d / 2))
        top = v - d / 2.0
        for i in range(bands):
            t = (i + 0.5) / bands
            # Light from above: a highlight a third of the way down.
            f = 0.45 * math.exp(-((t - 0.3) / 0.18) ** 2) - 0.35 * t * t
            self.box(u0, top + d * i / bands, u1, top + d * (i + 1) / bands + 0.6, shade(colour, f))

    def block(self, u0, v0, u1, v1, colour):
        """A machined block: flat face with a lit top edge and a dark lower edge."""
        self.box(u0, v0, u1, v1, colour)
        e = max(1.0, min(3.0, (v1 - v0) * 0.12))
        self.box(u0, v0, u1, v0 + e, shade(colour, 0.35))
        self.box(u0, v1 - e, u1, v1, shade(colour, -0.3))


STEEL = (178, 186, 196)
MOTOR = (56, 64, 78)
FLANGE = (132, 140, 152)
GEAR = (96, 110, 128)
BRASS = (206, 160, 72)
LOAD = (60, 116, 190)
WORK = (228, 156, 46)
BASE = (126, 134, 144)
ACCENT = (226, 92, 30)
BELT = (44, 46, 52)
BACK_TOP = (233, 239, 246)
BACK_BOTTOM = (250, 251, 253)


def motor(f, u0, h):
    """A servo motor of height h whose shaft points along +u from u0; returns
    the end of its shaft."""
    L = h * 2.0
    f.block(u0, -h * 0.38, u0 + L * 0.16, h * 0.38, (40, 44, 52))  # encoder cap
    f.cylinder(u0 + L * 0.16, u0 + L * 0.84, h, MOTOR)
    for i in range(7):  # cooling fins
        uu = u0 + L * (0.22 + 0.085 * i)
        f.box(uu, -h / 2.0, uu + 1.6, h / 2.0, shade(MOTOR, -0.35))
    f.block(u0 + L * 0.20, -h * 0.5 - h * 0.22, u0 + L * 0.42, -h * 0.5 + 1, (70, 76, 88))  # connector
    f.block(u0 + L * 0.84, -h * 0.6, u0 + L * 0.92, h * 0.6, FLANGE)
    f.cylinder(u0 + L * 0.92, u0 + L * 0.97, h * 0.5, FLANGE)
    f.cylinder(u0 + L * 0.97, u0 + L * 1.12, h * 0.2, STEEL)
    return u0 + L * 1.12


def coupling(f, u0, h):
    length = h * 0.55
    f.cylinder(u0, u0 + length, h * 0.5, BRASS)
    for i in range(3):
        uu = u0 + length * (0.25 + 0.25 * i)
        f.box(uu - 0.8, -h * 0.25, uu + 0.8, h * 0.25, shade(BRASS, -0.45))
    f.cylinder(u0 + length, u0 + length + h * 0.18, h * 0.2, STEEL)
    return u0 + length + h * 0.18


def gearhead(f, u0, h):
    length = h * 1.0
    f.block(u0, -h * 0.55, u0 + length * 0.12, h * 0.55, FLANGE)
    f.cylinder(u0 + length * 0.12, u0 + length * 0.72, h * 0.9, GEAR)
    f.cylinder(u0 + length * 0.72, u0 + length * 0.82, h * 0.55, shade(GEAR, 0.2))
    f.cylinder(u0 + length * 0.82, u0 + length, h * 0.24, STEEL)
    return u0 + length


def drive(f, u0, h, transmission):
    """Motor, reduction and coupling as the transmission offers them:
    0 coupling and reduction, 1 direct coupling, 2 reduction without coupling,
    3 direct drive (nothing between)."""
    u = motor(f, u0, h)
    if transmission in (0, 2):
        u = gearhead(f, u, h)
    if transmission in (0, 1):
        u = coupling(f, u, h)
    return u


def arrow(c, x0, y0, x1, y1, colour=ACCENT, both=True, width=3.0):
    c.line(x0, y0, x1, y1, width, colour)
    length = math.hypot(x1 - x0, y1 - y0) or 1.0
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    for (xa, ya, sx, sy) in ([(x1, y1, ux, uy), (x0, y0, -ux, -uy)] if both else [(x1, y1, ux, uy)]):
        fill_polygon(c, [(xa + sx * 4, ya + sy * 4), (xa - sx * 9 - sy * 6, ya - sy * 9 + sx * 6),
                         (xa - sx * 9 + sy * 6, ya - sy * 9 - sx * 6)], colour)


def turn_arrow(c, cx, cy, r, start, end, colour=ACCENT, ry=None):
    """A curved arrow around (cx, cy) from angle start to end (degrees); an
    ellipse when ry is given."""
    n = 24
    ry = r if ry is None else ry
    pts = [(cx + r * math.cos(math.radians(start + (end - start) * i / n)),
            cy + ry * math.sin(math.radians(start + (end - start) * i / n))) for i in range(n + 1)]
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 3.0, colour)
    x, y = pts[-1]
    tx, ty = x - pts[-2][0], y - pts[-2][1]
    norm = math.hypot(tx, ty) or 1.0
    tx, ty = tx / norm, ty / norm
    fill_polygon(c, [(x + tx * 5, y + ty * 5), (x - tx * 7 - ty * 6, y - ty * 7 + tx * 6),
                     (x - tx * 7 + ty * 6, y - ty * 7 - tx * 6)], colour)


def gear_wheel(c, cx, cy, r, teeth, colour):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.86
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    fill_polygon(c, pts, colour)
    fill_ellipse(c, cx, cy, r * 0.62, r * 0.62, shade(colour, 0.25))
    fill_ellipse(c, cx, cy, r * 0.2, r * 0.2, STEEL)


def pulley(c, cx, cy, r, colour=(150, 156, 166)):
    fill_ellipse(c, cx, cy, r, r, shade(colour, -0.25))
    fill_ellipse(c, cx, cy, r * 0.86, r * 0.86, colour)
    fill_ellipse(c, cx, cy, r * 0.55, r * 0.55, shade(colour, 0.3))
    fill_ellipse(c, cx, cy, r * 0.22, r * 0.22, STEEL)


def belt(c, a, ra, b, rb, width=4.0):
    """An open belt around two pulleys (centres a, b; radii ra, rb)."""
    (x0, y0), (x1, y1) = a, b
    d = math.hypot(x1 - x0, y1 - y0)
    base = math.atan2(y1 - y0, x1 - x0)
    phi = math.asin((ra - rb) / d)
    for sgn in (1, -1):
        ang = base + sgn * (math.pi / 2 + phi)
        pa = (x0 + ra * math.cos(ang), y0 + ra * math.sin(ang))
        pb = (x1 + rb * math.cos(ang), y1 + rb * math.sin(ang))
        c.line(pa[0], pa[1], pb[0], pb[1], width, BELT)
    for (cx, cy, r) in ((x0, y0, ra), (x1, y1, rb)):
        fill_ellipse(c, cx, cy, r + width / 2, r + width / 2, BELT)


def load_box(f, u0, u1, v_bottom, height, work=True):
    f.block(u0, v_bottom - height, u1, v_bottom, LOAD)
    if work:
        w = (u1 - u0) * 0.45
        m = (u0 + u1) / 2.0
        f.block(m - w / 2, v_bottom - height - height * 0.55, m + w / 2, v_bottom - height, WORK)


def machine_canvas():
    c = Canvas(410, 252, BACK_BOTTOM)
    c.gradient(BACK_TOP, BACK_BOTTOM)
    return c


def ground(c, y, x0=10, x1=400):
    c.rect(x0, y, x1, y + 7, BASE)
    c.rect(x0, y, x1, y + 2, shade(BASE, 0.35))
    for x in range(x0 + 4, x1, 9):
        c.line(x, y + 12, x + 6, y + 7.5, 1.2, (160, 166, 174))


def screw(f, u0, u1, d):
    f.cylinder(u0, u1, d, STEEL)
    pitch = d * 0.9
    u = u0 + 2
    while u + pitch / 2 < u1:
        f.line(u, -d / 2 + 1, u + pitch / 2, d / 2 - 1, 1.3, (120, 128, 140))
        u += pitch


def horizontal_screw(t):
    c = machine_canvas()
    ground(c, 176)
    f = Frame(c, 0, 126)
    end = drive(f, 14, 34, t)
    f.block(end - 2, -14, end + 14, 50, FLANGE)  # bearing block on the drive side
    screw(f, end + 14, 380, 12)
    f.block(376, -14, 394, 50, FLANGE)
    f.box(end - 6, 44, 398, 50, shade(BASE, -0.1))
    table_u = end + (380 - end) * 0.45
    f.block(table_u - 34, -16, table_u + 34, 10, (80, 88, 100))  # nut and table
    load_box(f, table_u - 44, table_u + 44, -16, 26)
    arrow(c, table_u - 50, 58, table_u + 50, 58)
    return c


def vertical_screw(t):
    c = machine_canvas()
    ground(c, 200)
    f = Frame(c, 205, 6, 90)  # u runs down the screw axis, v to the left
    end = drive(f, 0, 30, t)
    f.block(end - 2, -34, end + 12, 34, FLANGE)
    screw(f, end + 12, 188, 11)
    f.block(186, -34, 194, 34, FLANGE)
    nut = end + (188 - end) * 0.5
    f.block(nut - 14, -22, nut + 14, 22, (80, 88, 100))
    # The load on the nut at the right of the axis.
    f.block(nut - 28, -92, nut + 28, -22, LOAD)
    f.block(nut - 12, -120, nut + 12, -92, WORK)
    # Counterweight on a rope over a pulley above the load.
    top = nut - 28
    c.line(266, 30, 266, top, 2.0, BELT)
    c.line(294, 30, 294, 62, 2.0, BELT)
    pulley(c, 280, 30, 14)
    c.rect(284, 62, 305, 96, (110, 116, 128))
    c.rect(284, 62, 305, 65, shade((110, 116, 128), 0.3))
    arrow(c, 352, 70, 352, 160)
    arrow(c, 60, 110, 60, 170, colour=(90, 96, 108), both=False, width=2.0)
    return c


def rack_pinion(t, angle=0.0, vertical=False):
    c = machine_canvas()
    if vertical:
        # Vertical axis: a pulley at the top driven by the motor, the load on
        # the belt, a counterweight on the other side.
        # Everything stands above the window's caption, which covers the
        # picture's lowest fifty pixels.
        f = Frame(c, 14, 40)
        end = drive(f, 0, 30, t)
        px, py, r = end + 56, 40, 26
        c.line(end, 40, px, 40, 5.0, STEEL)
        belt(c, (px, py), r, (px, 158), 18)
        pulley(c, px, py, r)
        pulley(c, px, 158, 18)
        fill_polygon(c, [(px + r - 6, 84), (px + r + 54, 84), (px + r + 54, 132), (px + r - 6, 132)],
                     LOAD)
        c.rect(int(px + r - 6), 84, int(px + r + 54), 88, shade(LOAD, 0.35))
        c.rect(int(px + r + 6), 132, int(px + r + 40), 148, WORK)
        c.rect(int(px - r - 20), 104, int(px - r + 6), 132, (110, 116, 128))
        arrow(c, px + r + 76, 76, px + r + 76, 154)
        ground(c, 186, 10, 400)
        return c
    a = math.radians(angle)
    # Rack (or belt) along the travel, rising to the right by `angle`.
    x0, y0 = (80, 164) if angle else (120, 160)
    length = 290 if angle else 270
    f = Frame(c, x0, y0, -angle)
    f.block(0, 0, length, 10, (150, 156, 166))
    for i in range(int(length / 8)):
        f.poly([(i * 8 + 1, 0), (i * 8 + 3, -5), (i * 8 + 6, -5), (i * 8 + 8, 0)], (150, 156, 166))
    # Carriage over the pinion; the drive hangs on the carriage, its shaft in
    # the pinion.
    u = length * 0.5
    f.block(u - 46, -82, u + 46, -40, LOAD)
    f.block(u - 18, -104, u + 18, -82, WORK)
    f.block(u - 30, -40, u + 30, -34, (80, 88, 100))
    px, py = f.at(u, -17)
    fd = Frame(c, px, py, -angle)
    start = -(22 * 2.0 * 1.12 + (22 if t in (0, 2) else 0) + (22 * 0.73 if t in (0, 1) else 0)) - 8
    end = drive(fd, start, 22, t)
    fd.cylinder(end, 0, 22 * 0.2, STEEL)
    gear_wheel(c, px, py, 18, 14, (120, 128, 140))
    if angle:
        ground(c, 192, 10, 400)
    else:
        ground(c, 176)
    tx, ty = f.at(u - 40, 26)
    ex, ey = f.at(u + 40, 26)
    arrow(c, tx, ty, ex, ey)
    return c


def roll_feed(t):
    c = machine_canvas()
    f = Frame(c, 0, 104)
    end = drive(f, 14, 30, t)
    rx, ry, r = end + 78, 104, 40
    c.line(end, 104, rx, 104, 5.0, STEEL)
    # Strip of material between the driven roll and the pinch roll.
    c.rect(int(rx - 170), int(ry + r), 404, int(ry + r + 6), (96, 100, 108))
    c.rect(int(rx - 170), int(ry + r), 404, int(ry + r + 2), (150, 154, 160))
    pulley(c, rx, ry, r, (150, 158, 170))
    pulley(c, rx, ry + r + 6 + 22, 22, (170, 176, 186))
    turn_arrow(c, rx, ry, r + 10, 200, 250)
    arrow(c, rx + 70, ry + r + 24, rx + 160, ry + r + 24, both=False)
    ground(c, 214)
    return c


def rotary_table(t):
    c = machine_canvas()
    ground(c, 210)
    # Table disc in perspective on a gear box, the drive beside it.
    cx, cy = 262, 92
    c.rect(cx - 56, cy + 12, cx + 56, 206, (110, 118, 130))
    c.rect(cx - 56, cy + 12, cx - 48, 206, shade((110, 118, 130), 0.2))
    fill_ellipse(c, cx, cy + 22, 112, 32, shade(STEEL, -0.35))
    c.rect(cx - 112, cy, cx + 112, cy + 22, shade(STEEL, -0.35))
    fill_ellipse(c, cx, cy, 112, 32, STEEL)
    fill_ellipse(c, cx, cy, 90, 25, shade(STEEL, 0.2))
    c.rect(cx - 20, cy - 34, cx + 20, cy - 8, WORK)
    c.rect(cx - 20, cy - 34, cx + 20, cy - 30, shade(WORK, 0.3))
    f = Frame(c, 10, 170)
    end = drive(f, 0, 28, t)
    c.line(end, 170, cx - 56, 170, 6.0, STEEL)
    turn_arrow(c, cx, cy - 6, 128, 160, 330, ry=44)
    return c


def conveyor(t):
    c = machine_canvas()
    ground(c, 206)
    a, b, r = (96, 110), (356, 110), 28
    belt(c, a, r, b, r, 5.0)
    pulley(c, a[0], a[1], r)
    pulley(c, b[0], b[1], r)
    pulley(c, 226, 110, 12)
    for x in (150, 250):
        c.rect(x, 54, x + 44, 80, LOAD)
        c.rect(x, 54, x + 44, 58, shade(LOAD, 0.35))
    f = Frame(c, 2, 176)
    end = drive(f, 0, 26, t)
    c.line(end, 176, end + 10, 176, 5.0, STEEL)
    pulley(c, end + 18, 176, 10)
    belt(c, (end + 18, 176), 10, a, 10, 3.0)
    pulley(c, a[0], a[1], 10)
    arrow(c, 170, 36, 290, 36)
    return c


def torque_drive(t):
    c = machine_canvas()
    ground(c, 196)
    f = Frame(c, 0, 118)
    end = drive(f, 16, 38, t)
    c.line(end, 118, end + 60, 118, 7.0, STEEL)
    # A flywheel load seen from the side.
    f.cylinder(end + 60, end + 92, 130, (92, 100, 114))
    f.cylinder(end + 92, end + 132, 24, STEEL)
    turn_arrow(c, end + 76, 118, 84, 230, 300)
    return c


def linear_motor(t):
    c = machine_canvas()
    ground(c, 186)
    c.rect(20, 150, 392, 180, (96, 104, 116))  # base of the magnet track
    for i in range(24):
        colour = (196, 70, 60) if i % 2 == 0 else (60, 120, 176)
        c.rect(26 + i * 15, 140, 26 + i * 15 + 13, 150, colour)
    c.rect(20, 130, 30, 150, (140, 148, 160))
    c.rect(382, 130, 392, 150, (140, 148, 160))
    # The moving coil unit with its cable, carrying the load.
    x = 150
    c.rect(x, 112, x + 120, 136, (56, 64, 78))
    c.rect(x, 112, x + 120, 115, shade((56, 64, 78), 0.35))
    c.rect(x - 6, 88, x + 126, 112, LOAD)
    c.rect(x - 6, 88, x + 126, 92, shade(LOAD, 0.35))
    c.rect(x + 36, 64, x + 84, 88, WORK)
    c.line(x + 120, 118, x + 170, 70, 3.0, BELT)
    c.line(x + 170, 70, x + 230, 60, 3.0, BELT)
    arrow(c, x - 10, 50, x + 130, 50)
    return c


MACHINES = {
    0: horizontal_screw,
    1: vertical_screw,
    2: lambda t: rack_pinion(t),
    3: roll_feed,
    4: rotary_table,
    5: conveyor,
    6: lambda t: rack_pinion(t, vertical=True),
    7: lambda t: rack_pinion(t, angle=20.0),
    10: torque_drive,
    11: linear_motor,
}


def offered_transmissions(kind):
    if kind == 11:
        return [3]
    if kind == 5:
        return [0, 2]
    return [0, 1, 2]


# --- Picture buttons -----------------------------------------------------------

BUTTON = 36


def disabled_copy(c):
    d = Canvas(c.w, c.h, FACE)
    for y in range(c.h):
        for x in range(c.w):
            r, g, b = c.px[y][x]
            grey = round(0.3 * r + 0.59 * g + 0.11 * b)
            grey = round(grey + (FACE[0] - grey) * 0.55)
            d.px[y][x] = (grey, grey, grey)
    return d


def button_amplifier():
    c = Canvas(BUTTON, BUTTON, FACE)
    c.rect(9, 3, 27, 33, (52, 58, 70))
    c.rect(9, 3, 27, 5, (96, 104, 118))
    c.rect(12, 7, 24, 13, (40, 160, 120))  # display
    c.rect(13, 8, 23, 12, (90, 210, 160))
    c.circle(14, 17, 1.6, (240, 170, 40))
    c.circle(19, 17, 1.6, (90, 200, 90))
    for y in range(21, 31, 3):
        c.rect(12, y, 24, y + 2, (150, 156, 166))
    c.rect(27, 8, 30, 28, (80, 86, 98))
    return c


def button_motor():
    c = Canvas(BUTTON, BUTTON, FACE)
    f = Frame(c, 2, 20)
    motor(f, 0, 14.5)
    return c


def button_pattern(missing):
    c = Canvas(BUTTON, BUTTON, FACE)
    c.rect(3, 4, 33, 31, (255, 255, 255))
    c.rect(3, 4, 4, 31, (90, 96, 108))
    c.rect(3, 30, 33, 31, (90, 96, 108))
    colour = (210, 50, 40) if missing else (30, 110, 200)
    pts = [(5, 29), (12, 11), (22, 11), (29, 29)]
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 2.4, colour)
    if missing:
        c.circle(27, 9, 5.5, (210, 50, 40))
        c.rect(26, 5, 28, 10, (255, 255, 255))
        c.rect(26, 11, 28, 13, (255, 255, 255))
    return c


def button_calculate():
    c = Canvas(BUTTON, BUTTON, FACE)
    c.rect(8, 3, 28, 33, (60, 68, 84))
    c.rect(10, 5, 26, 12, (196, 224, 200))
    for row in range(4):
        for col in range(3):
            colour = (226, 92, 30) if (col == 2 and row == 3) else (210, 214, 222)
            c.rect(10 + col * 6, 14 + row * 5, 14 + col * 6, 17 + row * 5, colour)
    return c


def button_graph():
    c = Canvas(BUTTON, BUTTON, FACE)
    c.rect(4, 4, 32, 32, (255, 255, 255))
    c.rect(6, 6, 7, 30, (90, 96, 108))
    c.rect(6, 29, 31, 30, (90, 96, 108))
    for a, b in zip([(8, 28), (13, 14), (21, 14), (27, 28)], [(13, 14), (21, 14), (27, 28), (30, 28)]):
        c.line(a[0], a[1], b[0], b[1], 2.0, (30, 110, 200))
    for a, b in zip([(8, 20), (13, 10), (21, 22), (27, 24)], [(13, 10), (21, 22), (27, 24), (30, 21)]):
        c.line(a[0], a[1], b[0], b[1], 2.0, (226, 92, 30))
    return c


def button_sheet():
    c = Canvas(BUTTON, BUTTON, FACE)
    c.rect(8, 3, 28, 33, (120, 126, 138))
    c.rect(9, 4, 27, 32, (255, 255, 255))
    for i, w in enumerate([14, 10, 15, 8, 13, 11]):
        c.rect(11, 7 + i * 4, 11 + w, 9 + i * 4, (110, 118, 132))
    c.rect(20, 27, 25, 29, (226, 92, 30))
    return c


def button_convert():
    c = Canvas(BUTTON, BUTTON, FACE)
    arrow(c, 6, 13, 30, 13, colour=(30, 110, 200), both=False, width=2.6)
    arrow(c, 30, 23, 6, 23, colour=(226, 92, 30), both=False, width=2.6)
    return c


def buttons(out):
    pairs = [
        (button_amplifier(), "60001", "60003"),
        (button_motor(), "60004", "60006"),
        (button_pattern(True), "60007", None),
        (button_pattern(False), "60010", "60009"),
        (button_calculate(), "60011", "60013"),
        (button_graph(), "60014", "60016"),
        (button_sheet(), "60017", "60019"),
        (button_convert(), "60088", None),
    ]
    for canvas, up, down in pairs:
        canvas.save(out / (up + ".BMP"))
        if down:
            disabled_copy(canvas).save(out / (down + ".BMP"))


def machines(out):
    for kind, draw in MACHINES.items():
        for t in offered_transmissions(kind):
            draw(t).save(out / "MCHPIC{}{}.BMP".format(kind + 1, t + 1))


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


def read_file_icon(c, grey):
    # A sheet with an arrow into the table.
    c.rect(3, 2, 13, 16, (255, 255, 255))
    c.line(3, 2, 13, 2, 1, (90, 90, 90))
    c.line(3, 16, 13, 16, 1, (90, 90, 90))
    for y in (6, 9, 12):
        c.line(5, y, 11, y, 1, (110, 118, 132))
    col = grey or (20, 140, 40)
    c.line(13, 18, 21, 18, 2.4, col)
    c.line(21, 18, 21, 10, 2.4, col)
    c.line(13, 18, 16, 15, 2.4, col)
    c.line(13, 18, 16, 21, 2.4, col)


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


# Print pictures of the mechanisms: the machine pictures above, centred on a
# white sheet of the printed picture box's proportions (5295 x 3675 twips),
# kept as 8-bit run-length BMPs. Named "mchpic" + (kind + 1) + (transmission
# + 1) + "p.bmp". The winding machines, which the main window does not offer,
# have print pictures only.
PRINT_W, PRINT_H = 410, 285


def winding(t, take_up):
    c = machine_canvas()
    ground(c, 214)
    f = Frame(c, 0, 120)
    end = drive(f, 14, 30, t)
    rx, ry = end + 96, 120
    c.line(end, ry, rx, ry, 5.0, STEEL)
    fill_ellipse(c, rx, ry, 74, 74, shade(WORK, -0.25))
    fill_ellipse(c, rx, ry, 68, 68, WORK)
    fill_ellipse(c, rx, ry, 22, 22, STEEL)
    # The web runs over a guide roll to the top of the roll.
    c.rect(int(rx), int(ry - 74), 396, int(ry - 70), (96, 100, 108))
    pulley(c, 370, ry - 50, 18)
    if take_up:
        arrow(c, 396, ry - 92, 330, ry - 92, both=False)
        turn_arrow(c, rx, ry, 86, 200, 250)
    else:
        arrow(c, 330, ry - 92, 396, ry - 92, both=False)
        turn_arrow(c, rx, ry, 86, 250, 200)
    return c


def on_print_sheet(picture):
    c = Canvas(PRINT_W, PRINT_H, (255, 255, 255))
    top = (PRINT_H - picture.h) // 2
    left = (PRINT_W - picture.w) // 2
    for y in range(picture.h):
        c.px[top + y][left:left + picture.w] = picture.px[y]
    return c


def print_pictures(out):
    kinds = dict(MACHINES)
    kinds[8] = lambda t: winding(t, True)
    kinds[9] = lambda t: winding(t, False)
    for kind, draw in sorted(kinds.items()):
        # A record of the linear servo motor may carry any transmission: each
        # shows its direct drive.
        offered = [0, 1, 2, 3] if kind == 11 else offered_transmissions(kind)
        for t in offered:
            picture = draw(3 if kind == 11 else t)
            on_print_sheet(picture).save_rle8(out / "mchpic{}{}p.bmp".format(kind + 1, t + 1))


def sheet_icon(c, grey):
    col = grey or (30, 70, 160)
    c.rect(5, 2, 18, 22, col)
    c.rect(6, 3, 17, 21, (250, 250, 250))
    for y in (7, 11, 15):
        c.line(8, y, 15, y, 1, col)
    c.line(13, 20, 21, 8, 2.4, col)


# The reduction-ratio calculator's pictures (294 x 255 px, the size of their
# picture boxes): the gear pair and the belt drive, the motor side small and
# the load side large. The ratio is the first entry over the second and goes
# into the row "1/n" as it stands, so the first entry is the motor's: the
# window places it at the foot of the picture (gear panel (177, 207), pulley
# panel (165, 195)) beside the motor's gear or pulley, and the second entry
# higher up (gear (173, 24), pulley (223, 75)) beside the load's; each 60 x 20
# px, framed and named in the colour of its part.
RATIO_W, RATIO_H = 294, 255


def entry_spot(c, x, y, colour, name, above=False):
    """A frame around an entry's spot, named above or below it."""
    c.rect(x - 3, y - 3, x + 63, y + 23, colour)
    c.rect(x - 1, y - 1, x + 61, y + 21, BACK_BOTTOM)
    label(c, x + 30, y - 19 if above else y + 27, name, colour, 2)


def gear_picture(path):
    c = Canvas(RATIO_W, RATIO_H, BACK_BOTTOM)
    c.gradient(BACK_TOP, BACK_BOTTOM)
    big, small = (90, 112, 76), (187, 153, 36)
    gear_wheel(c, big[0], big[1], big[2], 26, GEAR)
    gear_wheel(c, small[0], small[1], small[2], 12, BRASS)
    # The motor behind its gear, the load on the other one.
    c.rect(small[0] - 10, small[1] - 10, small[0] + 10, small[1] + 10, MOTOR)
    c.rect(big[0] - 14, big[1] - 14, big[0] + 14, big[1] + 14, LOAD)
    turn_arrow(c, small[0], small[1], small[2] + 14, -30, 50)
    turn_arrow(c, big[0], big[1], big[2] + 10, 175, 115)
    entry_spot(c, 177, 207, MOTOR, "MOTOR")
    c.line(182, 204, small[0] - 6, small[1] + small[2] - 4, 2.0, MOTOR)
    entry_spot(c, 173, 24, LOAD, "LOAD", above=True)
    c.line(173, 44, big[0] + 44, big[1] - 48, 2.0, LOAD)
    c.save(path)


def pulley_picture(path):
    c = Canvas(RATIO_W, RATIO_H, BACK_BOTTOM)
    c.gradient(BACK_TOP, BACK_BOTTOM)
    big, small = (150, 92, 58), (82, 196, 24)
    belt(c, (big[0], big[1]), big[2], (small[0], small[1]), small[2], 5.0)
    pulley(c, big[0], big[1], big[2])
    pulley(c, small[0], small[1], small[2], BRASS)
    c.rect(small[0] - 7, small[1] - 7, small[0] + 7, small[1] + 7, MOTOR)
    # The diameters that the entries take: the load's above its pulley, the
    # motor's below its own.
    top = big[1] - big[2] - 16
    arrow(c, big[0] - big[2] + 2, top, big[0] + big[2] - 2, top, LOAD)
    c.line(big[0] - big[2], big[1], big[0] - big[2], top - 6, 1.0, LOAD)
    c.line(big[0] + big[2], big[1], big[0] + big[2], top - 6, 1.0, LOAD)
    foot = small[1] + small[2] + 16
    arrow(c, small[0] - small[2], foot, small[0] + small[2], foot, MOTOR)
    c.line(small[0] - small[2], small[1], small[0] - small[2], foot + 6, 1.0, MOTOR)
    c.line(small[0] + small[2], small[1], small[0] + small[2], foot + 6, 1.0, MOTOR)
    entry_spot(c, 165, 195, MOTOR, "MOTOR")
    c.line(162, 214, small[0] + small[2] + 4, foot, 2.0, MOTOR)
    entry_spot(c, 223, 75, LOAD, "LOAD")
    c.line(226, 72, big[0] + big[2] - 4, top, 2.0, LOAD)
    c.save(path)


# ---- Series pictures of the series selection dialog ----
# One picture a series of both index files (its Picture stem + ".BMP") and a
# greyed copy for a series that cannot be chosen (+ "D.BMP").

SERIES_SIZE = 72

# The calculator pictures' font with the capitals and digits the series
# labels need besides.
LABEL_GLYPHS = dict(GLYPHS, **{
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    " ": ["00000"] * 7,
})


def label_width(s, scale):
    return len(s) * 6 * scale - scale


def label(c, cx, y, s, colour, scale=1):
    """The text centred on cx, its top at y."""
    x0 = int(round(cx - label_width(s, scale) / 2.0))
    for n, ch in enumerate(s):
        rows = LABEL_GLYPHS[ch]
        for ry, row in enumerate(rows):
            for rx, bit in enumerate(row):
                if bit == "1":
                    px = x0 + n * 6 * scale + rx * scale
                    c.rect(px, y + ry * scale, px + scale, y + (ry + 1) * scale, colour)


def series_canvas():
    c = Canvas(SERIES_SIZE, SERIES_SIZE, (255, 255, 255))
    c.gradient(BACK_TOP, BACK_BOTTOM)
    return c


# Amplifier series: (picture stem, label, second line, family colour, units).
AMP_PICTURES = [
    ("AMPQSV8", "V8", "", (40, 96, 176), 1),
    ("AMPQSV6", "V6", "", (36, 140, 96), 1),
    ("AMPQSV81", "V8", "100V", (40, 96, 176), 1),
    ("AMPQSV84", "V8", "400V", (40, 96, 176), 1),
    ("AMPQSVRA", "VR-A", "", (30, 150, 160), 1),
    ("AMPQSVP", "VP", "", (120, 70, 160), 1),
    ("AMPQSV8A", "V8-A", "", (40, 96, 176), 1),
    ("AMPQSV6A", "V6-A", "", (36, 140, 96), 1),
    ("AMPQSV5SA", "V5S-A", "", (200, 110, 30), 1),
    ("AMPQSV8A4", "V8-A", "400V", (40, 96, 176), 1),
    ("AMPQSV6A4", "V6-A", "400V", (36, 140, 96), 1),
    ("AMPQSVT", "VT", "", (96, 104, 118), 1),
    ("AMPQSV8BC", "V8", "B/C", (40, 96, 176), 1),
    ("AMPQSV5M", "V5M", "", (200, 110, 30), 2),
    ("AMPQSV6W", "V6W", "", (36, 140, 96), 2),
    ("AMPQSV6WT", "V6W", "24V", (36, 140, 96), 2),
    ("AMPQSV6WF", "V6W", "48V", (36, 140, 96), 2),
    ("AMPQSV8W2", "V8W2", "", (40, 96, 176), 2),
    ("AMPQSV8W3", "V8W3", "", (40, 96, 176), 3),
    ("AMPQSV8W2T", "V8W2", "24V", (40, 96, 176), 2),
    ("AMPQSV8W2F", "V8W2", "48V", (40, 96, 176), 2),
    ("AMPQSV5S", "V5S", "", (200, 110, 30), 1),
    ("AMPQSVL", "VL", "", (186, 56, 60), 1),
]


def amplifier_picture(text, second, colour, units):
    c = series_canvas()
    # The drive units side by side, the first one carrying the label.
    w = 26 if units == 1 else (20 if units == 2 else 16)
    total = w * units + 2 * (units - 1)
    x0 = (SERIES_SIZE - total) // 2
    for u in range(units):
        x = x0 + u * (w + 2)
        c.rect(x, 6, x + w, 62, (52, 58, 70))
        c.rect(x, 6, x + w, 9, (96, 104, 118))
        c.rect(x + 3, 12, x + w - 3, 20, colour)  # display
        c.rect(x + 4, 13, x + w - 4, 19, shade(colour, 0.45))
        c.circle(x + 6, 25, 1.5, (240, 170, 40))
        c.circle(x + 11, 25, 1.5, (90, 200, 90))
        for y in range(30, 58, 4):
            c.rect(x + 3, y, x + w - 3, y + 2, (150, 156, 166))
    # The series band across the front.
    c.rect(2, 40, SERIES_SIZE - 2, 52 if not second else 66, (255, 255, 255))
    c.rect(2, 40, SERIES_SIZE - 2, 41, colour)
    scale = 2 if label_width(text, 2) <= SERIES_SIZE - 6 else 1
    label(c, SERIES_SIZE / 2.0, 43 if scale == 1 else 42, text, colour, scale)
    if second:
        label(c, SERIES_SIZE / 2.0, 57, second, (52, 58, 70))
    return c


# Motor series: (picture stem, style, label).
MOT_PICTURES = [
    ("MOTRWZL", "low", "ZL"), ("MOTRWZM", "medium", "ZM"), ("MOTRWZT4", "medium", "ZT4"),
    ("MOTRWZH", "high", "ZH"), ("MOTRNYU", "flat", "YU"), ("MOTRJXGD", "large", "XGD"),
    ("MOTRWZG", "geared", "ZG"), ("MOTRGPX", "geared", "PX"), ("MOTRMZWV", "spindle", "ZWV"),
    ("MOTRMPWV", "spindle", "PWV"), ("MOTRWZS", "brake", "ZS"), ("MOTDQNGW", "dd", "NGW"),
    ("MOTDQNLRS", "dd", "NLRS"), ("MOTRWZLA", "low", "ZLA"), ("MOTRYXLD", "large", "XLD"),
    ("MOTRSEB", "low", "EB"), ("MOTRSEC", "low", "EC"), ("MOTRWZJ", "sealed", "ZJ"),
    ("MOTRWZK", "sealed", "ZK"), ("MOTRNYW", "flat", "YW"), ("MOTRNYZ", "flat", "YZ"),
    ("MOTLMRG", "linear", "LM"),
]


def motor_picture(style, text):
    c = series_canvas()
    f = Frame(c, 4, 30)
    if style == "linear":
        c.rect(4, 34, 68, 42, (96, 104, 116))
        for i in range(8):
            colour = (196, 70, 60) if i % 2 == 0 else (60, 120, 176)
            c.rect(6 + i * 8, 30, 6 + i * 8 + 7, 34, colour)
        c.rect(20, 16, 52, 29, MOTOR)
        c.rect(20, 16, 52, 18, shade(MOTOR, 0.35))
        arrow(c, 14, 10, 58, 10, width=2.0)
    elif style == "dd":
        c.circle(36, 30, 22, MOTOR)
        c.circle(36, 30, 15, shade(MOTOR, 0.25))
        c.circle(36, 30, 8, FLANGE)
        c.circle(36, 30, 3, STEEL)
        for a in range(0, 360, 45):
            x = 36 + 18.5 * math.cos(math.radians(a))
            y = 30 + 18.5 * math.sin(math.radians(a))
            c.circle(x, y, 1.2, STEEL)
    elif style == "geared":
        f = Frame(c, 2, 30)
        end = motor(f, 0, 13)
        gearhead(f, end - 4, 24)
    elif style == "flat":
        f = Frame(c, 14, 30)
        motor(f, 0, 30)
    elif style == "large":
        f = Frame(c, 2, 30)
        motor(f, 0, 26)
        c.rect(2, 17, 8, 43, (70, 120, 170))  # cooling fan
    elif style == "high":
        f = Frame(c, 2, 30)
        motor(f, 0, 14)
    elif style == "spindle":
        f = Frame(c, 2, 30)
        motor(f, 0, 20)
        c.rect(50, 26, 70, 34, STEEL)
    else:
        h = {"low": 16, "medium": 22, "brake": 16, "sealed": 18}[style]
        motor(f, 0, h)
        if style == "brake":
            c.rect(6, 19, 12, 41, ACCENT)
        if style == "sealed":
            c.rect(4, 18, 50, 20, (60, 140, 200))
            c.rect(4, 40, 50, 42, (60, 140, 200))
    label(c, SERIES_SIZE / 2.0, 52, text, (52, 58, 70), 2 if label_width(text, 2) <= 68 else 1)
    return c


def series_pictures(out):
    for stem, text, second, colour, units in AMP_PICTURES:
        picture = amplifier_picture(text, second, colour, units)
        picture.save(out / (stem + ".BMP"))
        disabled_copy(picture).save(out / (stem + "D.BMP"))
    for stem, style, text in MOT_PICTURES:
        picture = motor_picture(style, text)
        picture.save(out / (stem + ".BMP"))
        disabled_copy(picture).save(out / (stem + "D.BMP"))


def series_buttons(out):
    """Previous and next page, clear and cancel of the series dialog."""
    def page(up):
        c = Canvas(24, 24, FACE)
        pts = [(12, 5), (20, 15), (4, 15)] if up else [(12, 19), (20, 9), (4, 9)]
        fill_polygon(c, pts, (30, 110, 200))
        return c

    def clear():
        # An empty selection frame with an eraser wiping it.
        c = Canvas(24, 24, FACE)
        for x in range(3, 18, 3):
            c.rect(x, 3, x + 2, 4, (226, 92, 30))
            c.rect(x, 17, x + 2, 18, (226, 92, 30))
        for y in range(3, 18, 3):
            c.rect(3, y, 4, y + 2, (226, 92, 30))
            c.rect(17, y, 18, y + 2, (226, 92, 30))
        fill_polygon(c, [(10, 20), (18, 12), (23, 17), (15, 25)], (236, 130, 160))
        fill_polygon(c, [(10, 20), (13, 17), (18, 22), (15, 25)], (90, 110, 200))
        return c

    for canvas, up, down in [(page(True), "60020", "60022"), (page(False), "60023", "60025"),
                             (clear(), "60026", "60028")]:
        canvas.save(out / (up + ".BMP"))
        disabled_copy(canvas).save(out / (down + ".BMP"))
    cancel_button(out / "60031.BMP")

# ---- Positioning editor: its buttons and the settling-time picture ----

def button_clear():
    c = Canvas(BUTTON, BUTTON, FACE)
    # Ruled rows of a table, wiped by an eraser.
    c.rect(4, 5, 32, 31, (120, 126, 138))
    c.rect(5, 6, 31, 30, (255, 255, 255))
    for y in (12, 18, 24):
        c.rect(6, y, 30, y + 1, (150, 156, 166))
    c.line(14, 27, 27, 14, 8.0, (226, 92, 30))
    c.line(10, 31, 14, 27, 8.0, (200, 204, 214))
    return c


def editor_buttons(out):
    for canvas, up, down in [
        (button_clear(), "60104", "60106"),
        (button_calculate(), "60042", None),
        (button_graph(), "60035", "60037"),
    ]:
        canvas.save(out / (up + ".BMP"))
        if down:
            disabled_copy(canvas).save(out / (down + ".BMP"))
    ok_button(out / "60038.BMP")
    ok_button(out / "60044.BMP")
    cancel_button(out / "60029.BMP")


def pattern_picture(path):
    """One positioning cycle: the speed command (red) and the motor speed
    (blue), which lags behind it and settles after the command has ended."""
    saved = dict(GLYPHS)
    GLYPHS.update({
        "t": ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
        "d": ["00001", "00001", "01101", "10011", "10001", "10001", "01111"],
        "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
        "v": ["00000", "00000", "10001", "10001", "10001", "01010", "00100"],
    })
    c = Canvas(270, 270, (255, 255, 255))
    ink = (60, 60, 60)
    red, blue = (255, 0, 0), (0, 0, 255)
    base, top = 190, 60
    t0, t1, t2, t3 = 30, 80, 170, 210
    # Axes: speed up, time to the right.
    c.line(20, base, 258, base, 1.4, ink)
    c.line(20, base, 20, 30, 1.4, ink)
    c.line(258, base, 252, base - 4, 1.4, ink)
    c.line(258, base, 252, base + 4, 1.4, ink)
    c.line(20, 30, 16, 36, 1.4, ink)
    c.line(20, 30, 24, 36, 1.4, ink)
    text(c, 26, 30, "v", ink, 2)

    def command(x):
        if x < t0 or x > t3:
            return 0.0
        if x < t1:
            return (x - t0) / (t1 - t0)
        if x <= t2:
            return 1.0
        return (t3 - x) / (t3 - t2)

    def y_of(v):
        return base - v * (base - top)

    # The motor speed follows the command through a lag.
    motor, v, tau = [], 0.0, 9.0
    for x in range(t0, 256):
        v += (command(x) - v) / tau
        motor.append((x, v))
    settled = next(x for x, m in motor if x > t3 and m < 0.01)
    for (xa, va), (xb, vb) in zip(motor, motor[1:]):
        c.line(xa, y_of(va), xb, y_of(vb), 2.0, blue)
    pts = [(t0, 0.0), (t1, 1.0), (t2, 1.0), (t3, 0.0)]
    for (xa, va), (xb, vb) in zip(pts, pts[1:]):
        c.line(xa, y_of(va), xb, y_of(vb), 2.0, red)
    # The times, each between dotted marks.
    for x in (t0, t1, t2, t3, settled):
        for y in range(top - 10, base + 2, 4):
            c.rect(x, y, x + 1, y + 2, (150, 150, 150))
    for x0, x1, y, label in [(t0, t1, 208, "ta"), (t2, t3, 208, "td"),
                             (t3, settled, 228, "ts"), (t0, settled, 250, "T")]:
        for x in (x0, x1):
            for yy in range(base + 2, y + 2, 4):
                c.rect(x, yy, x + 1, yy + 2, (150, 150, 150))
        arrow_line(c, x0 + 1, y, x1 - 1, y, ink)
        text(c, (x0 + x1) // 2 - 6 * len(label), y - 16, label, ink, 2)
    GLYPHS.clear()
    GLYPHS.update(saved)
    c.save(path)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "sysdata")
    splash(out / "KALVE40.BMP")
    ok_button(out / "60052.BMP")
    cancel_button(out / "60046.BMP")
    close_button(out / "60048.BMP")
    symbol_list_button(out / "60107.BMP")
    text_file_button(out / "60202.BMP")
    calculator_pictures(out)
    buttons(out)
    editor_buttons(out)
    pattern_picture(out / "PATTERN.BMP")
    machines(out)
    print_pictures(out)
    icon(out / "60056.BMP", sheet_icon)
    icon(out / "60058.BMP", sheet_icon, True)
    icon(out / "60059.BMP", print_icon)
    icon(out / "60205.BMP", read_file_icon)
    gear_picture(out / "GEAR.BMP")
    series_pictures(out)
    series_buttons(out)
    pulley_picture(out / "PURI.BMP")


if __name__ == "__main__":
    main()
