#!/usr/bin/env python3
"""Writes the tables of the small engineering tools into sysdata/.

FRICTBL.DAT: friction coefficients, sliding contacts at places 0 to 9 (the
left column of the picker), rolling contacts from place 10 (the right column);
empty places are rows "",0,0.
MIKIPULI.TBL: the coupling table, 16 items a record (item 1 the series, the
group key). The couplings are fictional aluminium hubs; their inertia is that
of the hub body (outer diameter D, length L) less the bore, in kg*cm2, with
GD2 = 4 J and WK2 = J * 0.341717 lb*in2.
LENGTH_LM.MDT: the primaries of the linear servo motors with their lengths
and up to four secondary magnet plates each, in mm.

Run from the repository root; the files are committed.
"""
import math
from pathlib import Path

OUT = Path("sysdata")


def write(name, lines):
    (OUT / name).write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))


def q(text):
    return '"' + text + '"'


def num(v, digits):
    return ("{:." + str(digits) + "f}").format(v)


SLIDING = [
    ("Steel on steel (dry)", 0.15, 0.25),
    ("Steel on steel (lubricated)", 0.05, 0.1),
    ("Cast iron, lubricated", 0.07, 0.12),
    ("Slide guide, PTFE on steel", 0.04, 0.1),
    ("Bronze bush, lubricated", 0.05, 0.1),
    ("Rubber belt on steel", 0.4, 0.6),
    ("Rubber on concrete", 0.6, 0.8),
]
ROLLING = [
    ("Linear guide (ball)", 0.003, 0.005),
    ("Linear guide (roller)", 0.005, 0.01),
    ("Ball bushing", 0.001, 0.003),
    ("Resin roller conveyor", 0.02, 0.05),
    ("Steel wheel on steel rail", 0.001, 0.002),
]


def friction():
    rows = SLIDING + [("", 0, 0)] * (10 - len(SLIDING)) + ROLLING
    write("FRICTBL.DAT", ["{},{},{}".format(q(n), lo, hi) for n, lo, hi in rows])


ALU = 2.70e-3  # kg/cm3

# series, models: (name, bore min, bore max, D, L, rated N*m, max N*m, screw N*m,
# parallel mm, axial mm)
COUPLINGS = [
    ("KC-DS", [  # disc couplings, single disc
        ("KC-DS-16", 3, 6, 16, 23, 0.5, 1.0, 0.5, 0.02, 0.2),
        ("KC-DS-20", 4, 8, 20, 26, 1.0, 2.0, 0.5, 0.02, 0.2),
        ("KC-DS-26", 5, 12, 26, 30, 2.0, 4.0, 1.0, 0.02, 0.3),
        ("KC-DS-34", 6, 15, 34, 35, 4.5, 9.0, 1.5, 0.02, 0.3),
        ("KC-DS-44", 8, 20, 44, 45, 10, 20, 3.5, 0.02, 0.4),
        ("KC-DS-56", 10, 25, 56, 54, 25, 50, 7.0, 0.02, 0.5),
    ]),
    ("KC-BW", [  # bellows couplings
        ("KC-BW-19", 3, 8, 19, 26, 0.8, 1.6, 0.5, 0.15, 0.3),
        ("KC-BW-25", 5, 12, 25, 30, 1.8, 3.6, 1.0, 0.15, 0.3),
        ("KC-BW-32", 6, 15, 32, 38, 4.0, 8.0, 1.5, 0.2, 0.4),
        ("KC-BW-40", 8, 20, 40, 45, 9.0, 18, 3.5, 0.2, 0.4),
        ("KC-BW-50", 10, 25, 50, 55, 20, 40, 7.0, 0.2, 0.5),
    ]),
    ("KC-JW", [  # jaw couplings with an elastomer spider
        ("KC-JW-20", 4, 10, 20, 30, 2.0, 4.0, 1.0, 0.1, 0.8),
        ("KC-JW-25", 5, 12, 25, 34, 4.0, 8.0, 1.5, 0.1, 1.0),
        ("KC-JW-30", 6, 16, 30, 35, 7.5, 15, 1.5, 0.1, 1.0),
        ("KC-JW-40", 8, 24, 40, 66, 17, 34, 3.5, 0.15, 1.2),
        ("KC-JW-55", 10, 28, 55, 78, 60, 120, 7.0, 0.2, 1.4),
    ]),
]


def hub_inertia(d_mm, l_mm, bore_mm):
    """J in kg*cm2 of a hollow aluminium cylinder (two hubs, half the length
    each, make one cylinder of length L)."""
    r_o, r_i, length = d_mm / 20.0, bore_mm / 20.0, l_mm / 10.0
    mass = ALU * math.pi * (r_o ** 2 - r_i ** 2) * length
    return mass * (r_o ** 2 + r_i ** 2) / 2


def couplings():
    lines = []
    for series, models in COUPLINGS:
        for (name, b0, b1, d, length, rated, peak, screw, par, ax) in models:
            bore = "{} - {}".format(b0, b1)
            items = [series, name, bore, bore, num(rated, 1), num(peak, 1), str(d)]
            for b in (b0, b1):
                j = hub_inertia(d, length, b)
                items += [num(j, 4), num(4 * j, 4), num(j * 0.341717, 4)]
            items += [num(screw, 1), num(par, 2), num(ax, 1)]
            lines.append(",".join(q(x) for x in items))
    write("MIKIPULI.TBL", lines)


# primary: (name, length, [(secondary, length), ...]); the wide primaries run
# on the wide plates.
PRIMARIES = [
    ("LM-RGNS-100", 130, [("LM-RS1-120", 120), ("LM-RS1-240", 240), ("LM-RS1-480", 480)]),
    ("LM-RGNL-100", 190, [("LM-RS1-120", 120), ("LM-RS1-240", 240), ("LM-RS1-480", 480)]),
    ("LM-RGWS-100", 130, [("LM-RS1-120", 120), ("LM-RS1-240", 240), ("LM-RS1-480", 480)]),
    ("LM-RGNS-200", 210, [("LM-RS2-120", 120), ("LM-RS2-240", 240), ("LM-RS2-480", 480),
                          ("LM-RS2-960", 960)]),
    ("LM-RGWS-200", 210, [("LM-RS2-120", 120), ("LM-RS2-240", 240), ("LM-RS2-480", 480),
                          ("LM-RS2-960", 960)]),
    ("LM-RGNS-400", 370, [("LM-RS3-240", 240), ("LM-RS3-480", 480), ("LM-RS3-960", 960)]),
    ("LM-RGWS-400", 370, [("LM-RS3-240", 240), ("LM-RS3-480", 480), ("LM-RS3-960", 960)]),
    ("LM-RGNS-800", 690, [("LM-RS4-480", 480), ("LM-RS4-960", 960)]),
    ("LM-RGWS-800", 690, [("LM-RS4-480", 480), ("LM-RS4-960", 960)]),
]


def lengths():
    lines = []
    for name, length, plates in PRIMARIES:
        slots = plates + [("", "")] * (4 - len(plates))
        items = [q(name), str(length)] + [x for s, l in slots for x in (q(s), str(l) if l else q(""))]
        lines.append(",".join(items))
    write("LENGTH_LM.MDT", lines)


if __name__ == "__main__":
    friction()
    couplings()
    lengths()
