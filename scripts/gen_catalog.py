#!/usr/bin/env python3
"""Writes the fictional servo catalog of sysdata/.

Development tool only: the generated files are committed and neither the build
nor the tests run this script. Run it from the repository root after changing
the tables below:  python3 scripts/gen_catalog.py

sysdata/CATALOG.md describes what the catalog holds and why.
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sysdata")
written = []


def num(v):
    if isinstance(v, int):
        return str(v)
    t = ("%.6f" % v).rstrip("0").rstrip(".")
    return t if t not in ("", "-0") else "0"


def q(s):
    assert '"' not in s, s
    return '"' + s + '"'


def items(vals):
    return ",".join(q(v) if isinstance(v, str) else num(v) for v in vals)


def write(name, lines):
    assert name not in written, name
    written.append(name)
    with open(os.path.join(OUT, name), "w", newline="") as f:
        for line in lines:
            f.write(line + "\r\n")


def fkey(v):
    """A float key that survives the small errors of the arithmetic above."""
    return round(v, 6)


# ---------------------------------------------------------------- gear heads
# Gear kinds: (name, inertia ratio, ratios). The last two characters of a name
# are its rated-speed entry mask (two decimal digits, bit i = entry i, or " A"
# for every entry); the kinds a rated-speed entry offers must come first in the
# series' order (the program numbers them by position). Ratios:
# (numerator, denominator, code, efficiency, note). The code goes between
# parentheses ("G" + kind + denominator when None). Within a kind the ratios
# ascend; a kind starts below the last ratio of the kind before it, which is
# how the program tells the kinds apart. A ratio may repeat with another code
# (one group), and "*" in a note stands for a word of the language file.
GEARS_ZG = [
    ("General-purpose gear head 03", 5,
     [(1, 5, None, 0.85, ""), (1, 9, None, 0.85, ""), (1, 20, None, 0.80, ""),
      (1, 29, None, 0.80, ""), (1, 45, None, 0.75, "<output shaft load limited>")]),
    ("Precision gear head 03", 10,
     [(1, 5, None, 0.90, ""), (1, 11, None, 0.90, ""), (1, 21, None, 0.85, ""),
      (1, 33, None, 0.85, "")]),
    ("Right-angle gear head 01", 5,
     [(1, 5, None, 0.80, ""), (1, 10, None, 0.80, ""), (1, 25, None, 0.70, "<grease lubrication>")]),
    # Rotary-table gear heads are cut to exact tooth ratios, so their codes
    # are the ratios themselves; 3/35 is not a whole fraction of a turn. A
    # record keeps its ratio as a position in this list, so the order is the
    # one stored records were written with: by denominator, 3/35 after 1/20.
    # Its note is the catalog's (the sixth item): the option list shows the
    # plain ratio, a result with it points to the catalog, and the catalog
    # shows it.
    ("Rotary-table gear head 01", 8,
     [(1, 10, "1/10", 0.85, ""), (1, 20, "1/20", 0.85, ""), (3, 35, "3/35", 0.80, "", "<exact ratio>"),
      (1, 50, "1/50", 0.80, "")]),
]
GEARS_PX = [
    ("Precision planetary gear head A", 10,
     [(1, 5, None, 0.92, ""), (1, 5, "H", 0.90, "<*>"), (1, 11, None, 0.92, ""),
      (1, 21, None, 0.88, "")]),
    ("Hollow-shaft gear head 04", 8,
     [(1, 5, None, 0.85, ""), (1, 10, None, 0.85, ""), (1, 25, None, 0.80, "")]),
]


def gear_fits(name, entry_index):
    mask = name.strip()[-2:]
    if mask.strip() == "A":
        return True
    return (int(mask) >> entry_index) & 1 == 1


# ---------------------------------------------------------------- motor series
# Dsp order = list order. entries: (rated-speed entry text, RpmCode, outputs kW).
# kind: inertia class. up: the torque-up marker (one digit per rated-speed
# entry, "1" = torque-up data for that entry). extra: variant data files
# {stem: (entry, outputs, supply V or None, model suffix)}. style: how model
# names are formed (model_name below). prot: protection class (catalog text 7).
MOTOR_SERIES = [
    dict(id=0, name="RW-ZL", kind="low", brake=1, enc=4194304, ratio=15,
         entries=[("3000", 0, [0.05, 0.1, 0.2, 0.4, 0.75, 1.0]), ("2000", 1, [0.3, 0.6, 1.0, 1.5])],
         extra={"RWZL31": ("3000", [0.05, 0.1, 0.2, 0.4], 100, ""),     # 100 V supply
                "RWZL3T": ("3000", [0.05, 0.1], 24, "T"),               # DC 24 V
                "RWZL3F": ("3000", [0.05, 0.1, 0.2], 48, "F"),          # DC 48 V
                "RWZLVR3": ("3000", [0.05, 0.1, 0.2, 0.4], None, "")},  # compact line
         preview=["Low-inertia motor, 50 W to 1.5 kW", "22-bit absolute encoder", "IP65"]),
    dict(id=1, name="RW-ZM", kind="medium", brake=1, enc=4194304, ratio=10, default=2,
         entries=[("2000", 0, [0.5, 1.0, 1.5, 2.0, 3.5, 5.0]), ("1500", 1, [0.85, 1.3, 1.8, 2.9, 4.4, 7.0]),
                  ("1000", 2, [0.6, 1.2, 2.0, 3.0, 5.0])],
         preview=["Medium-inertia motor, 0.5 kW to 7 kW", "For high-load machines"]),
    dict(id=2, name="RW-ZT4", datfil="RWZT4", kind="medium", brake=1, enc=4194304, ratio=10, volt=400,
         entries=[("3000", 0, [0.75, 1.0, 2.0, 3.5, 5.0, 7.0]), ("2000", 1, [1.0, 2.0, 3.5, 5.0, 7.0])],
         preview=["400 V class motor", "0.75 kW to 7 kW"]),
    dict(id=3, name="RW-ZH", kind="low", brake=0, enc=4194304, ratio=20,
         entries=[("6000", 0, [0.1, 0.2, 0.4, 0.75]), ("10000", 1, [0.05, 0.1, 0.2])],
         preview=["High-speed motor up to 12000 r/min"]),
    dict(id=5, name="RN-YU", kind="flat", brake=1, enc=4194304, ratio=15, up="10", style="rnyu",
         entries=[("3000", 0, [0.1, 0.2, 0.4, 0.75]), ("3000U", 1, [0.1, 0.2, 0.4, 0.75])],
         preview=["Flat motor, short length", "Torque-up data available"]),
    # brakes: the outputs that have a brake, by rated-speed entry; the motor
    # option dialog refuses a brake on any other model of the series, so the
    # catalog shows none there.
    dict(id=6, name="RJ-XGD", kind="large", brake=1, enc=262144, ratio=10, style="rjxgd",
         entries=[("2000", 0, [5.0, 6.0, 8.0, 12.0]), ("1500", 1, [7.0, 11.0, 15.0, 22.0]),
                  ("1000", 2, [11.0, 15.0, 22.0, 30.0, 37.0]), ("3000", 3, [5.0, 7.0])],
         brakes={0: [6.0, 8.0, 12.0], 1: [7.0, 11.0, 15.0], 2: [11.0, 15.0, 22.0]},
         preview=["Large-capacity motor, 5 kW to 37 kW", "Brake on 6 kW to 22 kW models"]),
    dict(id=4, name="RW-ZG", kind="low", brake=1, enc=4194304, ratio=15, gears=GEARS_ZG,
         entries=[("3000", 0, [0.05, 0.1, 0.2, 0.4, 0.75]), ("2000", 1, [0.3, 0.6, 1.0])],
         extra={"RWZGVR3": ("3000", [0.05, 0.1, 0.2, 0.4], None, "")},
         preview=["Geared motor", "General-purpose, precision, right-angle and rotary-table gear heads"]),
    dict(id=11, name="RG-PX", kind="low", brake=1, enc=4194304, ratio=15, gears=GEARS_PX,
         entries=[("3000", 0, [0.1, 0.2, 0.4, 0.75]), ("2000", 1, [0.4, 0.75, 1.5]),
                  ("1000", 2, [0.75, 1.5, 3.0])],
         preview=["Precision geared motor", "Planetary gear heads for every speed",
                  "Hollow-shaft gear heads at 1000 r/min"]),
    dict(id=8, name="RM-ZWV", kind="spindle", brake=0, enc=1048576, ratio=5, efflimit=80.0, prot="IP54",
         entries=[("6000", 0, [0.4, 0.75, 1.5]), ("5000", 1, [0.75, 1.5, 2.2])],
         preview=["Spindle motor", "Effective load limited to 80 %"]),
    dict(id=9, name="RM-PWV", kind="spindle", brake=0, enc=1048576, ratio=5, efflimit=70.0, prot="IP54",
         entries=[("6000", 0, [1.5, 2.2, 3.7])],
         preview=["Press-drive motor", "Effective load limited to 70 %"]),
    dict(id=10, name="RW-ZS", kind="low", brake=1, brakefixed=True, enc=4194304, ratio=15,
         entries=[("3000", 0, [0.05, 0.1, 0.2, 0.4]), ("1000", 1, [0.05, 0.1, 0.2])],
         preview=["Vertical-axis motor", "Holding brake always fitted"]),
    dict(id=12, name="DQ-NGW", kind="dd", brake=0, enc=20971520, ratio=50, up="1", dd=True,
         entries=[("300", 0, [0.063, 0.126, 0.188, 0.377, 0.628])],
         up_torque={0.126: 6.0},
         preview=["Direct-drive motor", "2 N m to 20 N m"]),
    dict(id=13, name="DQ-NLRS", kind="dd", brake=0, enc=20971520, ratio=50, dd=True,
         entries=[("100", 0, [0.063, 0.126, 0.188]), ("200", 1, [0.126, 0.251])],
         preview=["Direct-drive motor, large torque", "6 N m to 18 N m"]),
    # The motors of the compact and the second-generation multi-axis lines:
    # three letters after the "-", so that the option calculator finds their
    # file from the model name (RW-ZLA0053 -> RWZLA3).
    dict(id=7, name="RW-ZLA", kind="low", brake=1, enc=4194304, ratio=15,
         entries=[("3000", 0, [0.05, 0.1, 0.2, 0.4, 0.75, 1.0]),
                  ("2000", 1, [0.5, 1.0, 1.5, 2.0, 3.5, 5.0, 7.5])],
         preview=["Low-inertia motor for compact and multi-axis amplifiers",
                  "50 W to 7.5 kW"]),
    # A low-speed large motor; the models of its 1000 r/min variant end in
    # "10" and may run at a higher effective load.
    dict(id=14, name="RY-XLD", kind="large", brake=1, enc=262144, ratio=10, style="ryxld",
         entries=[("1000", 0, [5.5, 7.5, 11.0, 15.0]), ("2000", 1, [7.5, 11.0, 15.0])],
         preview=["Low-speed large motor", "5.5 kW to 15 kW", "90 % effective load at 1000 r/min"]),
    # The two encoder types of the "B/C" amplifier series (amplifier Id 20).
    dict(id=32, name="RS-EB", kind="low", brake=1, enc=4194304, ratio=15,
         entries=[("3000", 0, [0.1, 0.2, 0.4, 0.75])],
         preview=["Small motor, type B encoder", "For the QS-V8 B/C amplifiers"]),
    dict(id=33, name="RS-EC", kind="low", brake=1, enc=1048576, ratio=15, style="shaftj",
         entries=[("3000", 0, [0.1, 0.2, 0.4, 0.75])],
         preview=["Small motor, type C encoder", "Keyed shaft (J)", "For the QS-V8 B/C amplifiers"]),
    # Sealed motors (model names end in "J"); their output is derated, so a
    # result with them is followed by a note.
    dict(id=47, name="RW-ZJ", kind="low", brake=1, enc=4194304, ratio=15, style="sealj", prot="IP67",
         entries=[("3000", 0, [0.2, 0.4, 0.75, 1.0])],
         preview=["Sealed low-inertia motor", "IP67, derated output"]),
    dict(id=48, name="RW-ZK", kind="medium", brake=1, enc=4194304, ratio=10, style="sealj", prot="IP67",
         entries=[("2000", 0, [0.5, 1.0, 1.5, 2.0])],
         preview=["Sealed medium-inertia motor", "IP67, derated output"]),
    # Flat motors with torque-up data for one rated speed only.
    dict(id=51, name="RN-YW", kind="flat", brake=1, enc=4194304, ratio=15, up="01",
         entries=[("3000", 0, [0.2, 0.4, 0.75, 1.0]), ("2000", 1, [0.4, 0.75, 1.0])],
         preview=["Wide flat motor", "Torque-up data at 2000 r/min"]),
    dict(id=52, name="RN-YZ", kind="flat", brake=1, enc=4194304, ratio=15, up="1",
         entries=[("3000", 0, [0.1, 0.2, 0.4])],
         preview=["Compact flat motor", "Torque-up data"]),
]

MAX_SPEED = {"3000": 6000, "2000": 3000, "1500": 3000, "1000": 2000, "6000": 10000, "10000": 12000,
             "5000": 8000, "300": 500, "100": 200, "200": 400, "3000U": 5000}
KIND_INERTIA = {"low": 0.25, "medium": 1.5, "flat": 0.5, "large": 2.0, "spindle": 0.8, "dd": 12.0}


def datfil(s):
    return s.get("datfil", s["name"].replace("-", ""))


def speed_code(entry):
    if entry[:4].strip() == "1500":
        return "1M"
    if entry[:5].strip() == "10000":
        return "10"
    return entry[:1].strip()


def base_stem(s, entry):
    code = speed_code(entry)
    if datfil(s).endswith("4"):
        return datfil(s)[:-1] + code + "4"
    return datfil(s) + code


def type_name(s, entry):
    """The series type as the amplifiers' motor lists name it."""
    code = speed_code(entry)
    if datfil(s).endswith("4"):
        return s["name"][:-1] + code + "4"
    return s["name"] + code


def model_name(s, kw, entry, suffix=""):
    n = s["name"]
    code = speed_code(entry)
    style = s.get("style")
    if s["kind"] == "dd":
        # direct drive: rated torque in N m and the rated speed in tens of r/min
        return "%s%03dE%d" % (n, round(9549 * kw / int(entry)), int(entry) // 10)
    if style == "rjxgd":
        return "%s%03d%s2" % (n, round(kw * 10), code.lower())
    if style == "ryxld":
        return "%s%03d%d" % (n, round(kw * 10), int(entry) // 100)
    if style == "rnyu":
        return "%s%02d%s6" % (n, round(kw * 10), code)
    if datfil(s).endswith("4"):
        return "%s%03d%s4" % (n[:-1], round(kw * 100), code)
    base = "%s%03d%s" % (n, round(kw * 100), code)
    if style == "sealj":
        return base + "J"
    if style == "shaftj":
        return base + "(J)"
    return base + suffix


def gear_block(s, entry_index, kw):
    """GearKindText and the 30 ratio entries. The kinds a variant offers come
    first in the series' order (the program numbers them by position)."""
    gears = s.get("gears")
    if not gears:
        return "0", []
    kinds = [k for k, g in enumerate(gears) if gear_fits(g[0], entry_index)]
    assert kinds == list(range(len(kinds))), (s["name"], entry_index)
    flags = [len(gears[k][2]) if k in kinds else 0 for k in range(len(gears))]
    # Two digits a kind, the first kind rightmost; leading zeros are dropped
    # as the catalog files write them.
    text = "".join("%02d" % f for f in reversed(flags)).lstrip("0") or "0"
    rates = []
    for k in kinds:
        # The program tells a kind's ratios apart from the next kind's where
        # the denominator falls, so within a kind the denominators ascend.
        denominators = [e[1] for e in gears[k][2]]
        assert denominators == sorted(denominators), (s["name"], gears[k][0])
        for entry in gears[k][2]:
            # A note in the ratio text shows in the option list; the entry's
            # own note (the catalog's) follows the ratio text in the catalog
            # viewer, so the two never repeat each other.
            numr, den, code, eff, note = entry[:5]
            catalog_note = entry[5] if len(entry) > 5 else ""
            if code is None or len(code) == 1:
                code = "G%d%02d%s" % (k + 1, den, code or "")
            inertia = round(0.02 + 0.4 * kw * numr / den + 0.05 * k, 4)
            allow = 0 if den < 20 else 5
            max_rpm = 4500 if den < 10 else 3000
            rates.append(("%d/%d(%s)%s" % (numr, den, code, note), inertia, allow, eff, max_rpm,
                          catalog_note))
    assert len(rates) <= 30
    return text, rates


def curve(rated_speed, max_speed, peak):
    """Torque-speed curve: the maximum torque up to the rated speed, then down
    through two break points to the torque at the maximum speed."""
    span = max_speed - rated_speed
    b1 = rated_speed + span // 2
    b2 = rated_speed + (span * 4) // 5
    return dict(knee=rated_speed, b1=b1, t1=round(peak * 0.6, 4), b2=b2, t2=round(peak * 0.45, 4),
                tmax=round(peak * 0.35, 4))


class Motor:
    """One motor model row before it is written."""


def make_motor(s, kw, entry, entry_index, torque_up=False, supply=None, suffix="", stem=""):
    m = Motor()
    m.series = s
    m.entry = entry
    m.stem = stem
    m.kw = kw
    m.rated_speed = 3000 if entry == "3000U" else int(entry)
    m.max_speed = MAX_SPEED[entry]
    torque = 9549.0 * kw / m.rated_speed
    if torque_up and s.get("up_torque", {}).get(kw):
        torque = s["up_torque"][kw]
    m.torque = torque
    m.peak = 3.0 * torque * (1.2 if torque_up else 1.0)
    m.inertia = KIND_INERTIA[s["kind"]] * torque ** 1.2
    volt = s.get("volt", 200) if supply is None else supply
    m.volt = volt
    current = (0.9 + 5.5 * kw) * 200.0 / volt
    if supply in (24, 48):
        current = kw * 1000.0 / (supply * 0.85)
    m.current = current
    m.braked = s["brake"] and ("brakes" not in s or kw in s["brakes"].get(entry_index, []))
    m.name = model_name(s, kw, entry, suffix)
    m.type = type_name(s, entry)
    m.gear_text, m.rates = gear_block(s, entry_index, kw)
    m.catalog = [""] * 9
    return m


def motor_lines(m, limit=None):
    s = m.series
    kind = s["kind"]
    torque, peak, inertia, current = m.torque, m.peak, m.inertia, m.current
    brake_inertia = round(inertia * 0.08, 4) if m.braked else 0
    # Brake values (the catalog's last two rows): the mass the brake option
    # adds (0 where the brake is built in) and the brake's holding torque.
    holding = round(1.2 * torque, 2)
    added_mass = round(0.2 + 0.4 * m.kw, 1)
    brake_avail = ((0, holding) if s.get("brakefixed")
                   else ((added_mass, holding) if m.braked else (0, 0)))
    power_rate = 10.0 * torque * torque / inertia
    # The rms-current check: the rms current is the rms torque / TorqueConst, so
    # the rated torque draws the rated current (the check's phase currents,
    # torque / TorqueConst x sqrt(3), and its line current sqrt(3) x
    # CurrentConst are both on that scale times sqrt(3)); the limit line runs
    # from the maximum current (a little above the peak torque's) at 0.8 x rated
    # speed down to zero current a little above the maximum speed.
    torque_const = torque / current
    current_const = (peak / torque) * 1.05 * current
    limit_at_max = int(m.rated_speed * 0.8)
    limit_at_zero = int(m.max_speed * 1.15)
    excess_gain = 0.5
    c = curve(m.rated_speed, m.max_speed, peak)
    head = [0, 0, m.name, m.kw, round(current, 2), 0, round(current_const, 4)]
    if limit is not None:
        head.append(limit)
    head += [m.rated_speed, m.max_speed, round(torque, 4), round(peak, 4), 0,
             c["tmax"], c["knee"], c["b1"], c["t1"], c["b2"], c["t2"], 0, 0, 0, 0, 0,
             limit_at_max, limit_at_zero, excess_gain, round(torque_const, 5), 0,
             round(inertia, 4), s["ratio"], 0, brake_inertia, m.gear_text]
    lines = [items(head)]
    for r in m.rates:
        lines.append(items(list(r)))
    empty = 30 - len(m.rates)
    lines.append(",".join(['"",0,0,0,0,""'] * empty))
    # Catalog values: power rate, rated current, the speed the motor stands
    # for a moment, mass.
    instant_speed = int(round(m.max_speed * 1.15, -2))
    tail = [85] + m.catalog + [round(power_rate, 2), round(current, 2), instant_speed,
                               round(2.0 + 6.0 * m.kw, 1)]
    tail += list(brake_avail)
    lines.append(items(tail))
    return lines


motor_files = {}  # stem -> [Motor]
motor_file_order = []


def add_motor_file(stem, s, entry, entry_index, outputs, **kw):
    assert stem not in motor_files, stem
    rows = [make_motor(s, out, entry, entry_index, stem=stem, **kw) for out in outputs]
    assert rows, stem
    motor_files[stem] = rows
    motor_file_order.append(stem)


for s in MOTOR_SERIES:
    up = s.get("up", "0")
    # An entry ending in "U" reads the torque-up file of its speed code; it
    # is written from that entry (torque-up data keep a lower maximum speed).
    for i, (entry, _code, outs) in enumerate(s["entries"]):
        if entry.endswith("U"):
            add_motor_file(base_stem(s, entry) + "UP", s, entry, i, outs, torque_up=True)
    for i, (entry, _code, outs) in enumerate(s["entries"]):
        if entry.endswith("U"):
            continue
        stem = base_stem(s, entry)
        add_motor_file(stem, s, entry, i, outs)
        if up[i:i + 1] == "1" and stem + "UP" not in motor_files:
            add_motor_file(stem + "UP", s, entry, i, outs, torque_up=True)
    for stem, (entry, outs, supply, suffix) in s.get("extra", {}).items():
        add_motor_file(stem, s, entry, 0, outs, supply=supply, suffix=suffix)

# ---------------------------------------------------------------- amplifier series
CAPACITY = [(0.1, "10A"), (0.2, "20A"), (0.4, "40A"), (0.75, "70A"), (1.0, "100A"), (2.0, "200A"),
            (3.5, "350A"), (5.0, "500A"), (7.0, "700A"), (11.0, "11KA"), (15.0, "15KA"), (22.0, "22KA"),
            (30.0, "30KA"), (37.0, "37KA")]


def capacity(kw):
    for limit, code in CAPACITY:
        if kw <= limit + 1e-9:
            return code, limit
    raise ValueError(kw)


# Regenerative options: (name, allowed power W, allowed peak power W, n).
# The external units "NL-GK" run on the power supply unit "NL-PW", which
# the large amplifiers list last; it is no option of its own.
REGEN_200 = [("QS-ZC32", 30, 300, 5), ("QS-ZC30", 100, 1000, 5), ("QS-ZC100", 100, 1500, 10),
             ("QS-ZC300", 300, 3000, 10), ("QS-ZC500", 500, 5000, 10), ("NL-GK1200", 1200, 12000, 20),
             ("NL-GK3000", 3000, 30000, 20)]
REGEN_400 = [("QS-ZC100-4", 100, 1500, 10), ("QS-ZC300-4", 300, 3000, 10), ("QS-ZC500-4", 500, 5000, 10),
             ("TVXB400-1.5K", 1500, 15000, 20), ("TVXB400-1.5K*2set", 3000, 30000, 20)]
REGEN_V5M = [("QS-ZC30M", 100, 1000, 5), ("QS-ZC100M", 100, 1500, 10), ("QS-ZC300M", 300, 3000, 10)]
write("QSZC.RDT", [items(r) for r in REGEN_200])
write("QSZC4.RDT", [items(r) for r in REGEN_400])
write("QSZCV5M.RDT", [items(r) for r in REGEN_V5M])


def builtin_of(kw, limit):
    if kw <= 0.1:
        return 0, 0
    if limit <= 0.4:
        return 1, 10
    if limit <= 1.0:
        return 1, 20
    if limit <= 3.5:
        return 1, 100
    if limit <= 7.0:
        return 1, 130
    return 0, 0


def options_of(table, limit):
    names = {"QSZC": [r[0] for r in REGEN_200], "QSZC4": [r[0] for r in REGEN_400],
             "QSZCV5M": [r[0] for r in REGEN_V5M]}[table]
    if table == "QSZC":
        if limit <= 0.4:
            return names[0:2]
        if limit <= 3.5:
            return names[1:4]
        return names[3:7] + ["NL-PW"]
    return names[0:2] if limit <= 2.0 else names[1:]


def capacitance(limit, volt):
    return round((330 + 420 * limit) * 1e-6 * (0.5 if volt == 400 else 1.0), 6)


def comb_row(model, kw, volt, table, limit=None, cooling=0, primary=0):
    if limit is None:
        _code, limit = capacity(kw)
    builtin, power = builtin_of(kw, limit)
    opts = options_of(table, limit)
    return items([cooling, primary, model, kw, 0, 0, 0, builtin, power, power * 10, 5 if builtin else 0,
                  table, len(opts)] + opts + [""] * (9 - len(opts)) + [capacitance(limit, volt)])


def entry_matches(entry, typ):
    """A motor-list entry against a series type (a "*" stands for one character)."""
    e = entry.split("[")[0].strip().upper()
    if not e or e == "0":
        return False
    if e.endswith("*"):
        return e[:-1] == typ[:-1] and len(typ) == len(e)
    return e == typ


def type_outputs(entry):
    """Outputs of the motor files that one motor-list entry names."""
    outs = set()
    for s in MOTOR_SERIES:
        for ent, _c, o in s["entries"]:
            if entry_matches(entry, type_name(s, ent)):
                outs |= set(o)
    assert outs, entry
    return outs


# Drive units of the multi-axis lines: (largest output per axis, unit code).
V6W_UNITS = [(0.2, "22B"), (0.4, "44B"), (0.75, "77B")]
V8W2_UNITS = [(0.2, "22B"), (0.4, "44B"), (0.75, "77B"), (1.0, "1010B")]
V8W3_UNITS = [(0.2, "222B"), (0.4, "444B")]


def unit_for(units, kw):
    for limit, code in units:
        if kw <= limit + 1e-9:
            return code, limit
    raise ValueError(kw)


# Series: dsp order = list order. cat: catalog name. comment: comment type of
# "AMPCOMP.ADT"; flag: rms-current and mean-power checks. model: how a row's
# model is named ("cap" = prefix-capacity+suffix; "unit" = multi-axis drive
# units). The "A" types take their commands over a network.
AMP_SERIES = [
    dict(id=0, name="QS-V8", cat="QS-V8 series (200 V)", dat="QSV8", flag=1, comment=7,
         motors=["RW-ZL*", "RW-ZM*", "RW-ZM1M", "RW-ZH*", "RW-ZH10", "RN-YU*", "RJ-XGD*", "RJ-XGD1M",
                 "RW-ZG*", "RW-ZS*", "DQ-NGW*", "DQ-NLRS*", "RG-PX*", "RN-YZ*"],
         preview=["General-purpose amplifier, 200 V", "Motors 50 W to 37 kW"]),
    dict(id=1, name="QS-V6", cat="QS-V6 series (200 V)", dat="QSV6", comment=1,
         motors=["RW-ZL*", "RW-ZM*", "RW-ZM1M", "RN-YU* [earlier motors]", "RW-ZS*", "RM-ZWV*", "RM-PWV*",
                 "RW-ZJ*", "RW-ZK*", "RN-YW*"],
         preview=["Previous generation, 200 V"]),
    dict(id=3, name="QS-V8 (100V)", cat="QS-V8 series (100 V)", dat="QSV81", flag=1, suffix="1",
         motors=["RW-ZL3 [100 V supply]"], outputs=[0.05, 0.1, 0.2, 0.4],
         preview=["Single-phase 100 V supply", "Motors up to 400 W"]),
    dict(id=4, name="QS-V8 (400V)", cat="QS-V8 series (400 V)", dat="QSV84", flag=1, suffix="4",
         motors=["RW-ZT34", "RW-ZT24"], volt=400, table="QSZC4",
         preview=["400 V class amplifier"]),
    dict(id=12, name="QS-VR-A", cat="QS-VR-A compact series", dat="QSVRA",
         motors=["RW-ZLA3", "RW-ZL3", "RW-ZG3", "RW-ZS3"], outputs=[0.05, 0.1, 0.2, 0.4],
         preview=["Compact amplifier", "Pulse train input only"]),
    dict(id=2, name="QS-VP", cat="QS-VP positioning series", dat="QSVP",
         motors=["RW-ZL3", "RW-ZS3"], outputs=[0.05, 0.1, 0.2, 0.4],
         preview=["Positioning amplifier", "Position control only, no torque control"]),
    dict(id=15, network=True, name="QS-V8-A", cat="QS-V8-A network series (200 V)", dat="QSV8A", flag=1, comment=6,
         suffix="N", motors=["RW-ZL*", "RW-ZM*", "RW-ZM1M", "RN-YU*", "RW-ZS*"],
         preview=["Network amplifier, 200 V", "Commands over the network"]),
    dict(id=16, network=True, name="QS-V6-A", cat="QS-V6-A network series (200 V)", dat="QSV6A", comment=4,
         suffix="N", motors=["RW-ZL*", "RW-ZM*", "RW-ZM1M"],
         preview=["Network amplifier, previous generation"]),
    dict(id=17, network=True, name="QS-V5S-A", cat="QS-V5S-A network series", dat="QSV5SA",
         suffix="N", motors=["RW-ZM*", "RW-ZM1M", "RJ-XGD*", "RJ-XGD1M", "RY-XLD*"],
         preview=["Network amplifier for large machines"]),
    dict(id=8, network=True, name="QS-V8-A (400V)", cat="QS-V8-A network series (400 V)", dat="QSV8A4", flag=1,
         comment=2, suffix="N4", motors=["RW-ZT34", "RW-ZT24"], volt=400, table="QSZC4",
         preview=["Network amplifier, 400 V"]),
    dict(id=9, network=True, name="QS-V6-A (400V)", cat="QS-V6-A network series (400 V)", dat="QSV6A4", comment=5,
         suffix="N4", motors=["RW-ZT34", "RW-ZT24"], volt=400, table="QSZC4",
         preview=["Network amplifier, previous generation, 400 V"]),
    dict(id=10, name="QS-VT", cat="QS-VT common-bus series", dat="QSVT",
         motors=["RW-ZM*", "RW-ZM1M", "RJ-XGD*", "RJ-XGD1M", "RY-XLD*"],
         preview=["Amplifier on a common DC bus", "Regenerative energy returns to the supply unit"]),
    dict(id=20, name="QS-V8 B/C", cat="QS-V8 series, B and C types", dat="QSV8BC", flag=1, suffix="/B/C",
         motors=["RS-EB*", "RS-EC*", "RW-ZL*"],
         preview=["One model for the B and C encoder types", "Order the type of the motor's encoder"]),
    dict(id=7, name="QS-V5M", cat="QS-V5M multi-axis series", dat="QSV5M", table="QSZCV5M",
         motors=["RW-ZLA3", "RW-ZLA2"],
         preview=["Multi-axis amplifier, second generation"]),
    dict(id=11, name="QS-V6W-B", cat="QS-V6W multi-axis series", dat="QSV6W", model="unit", units=V6W_UNITS,
         unit_prefix="QS-V6W-", motors=["RW-ZL3", "RW-ZS3", "DQ-NGW3"],
         outputs=[0.05, 0.1, 0.2, 0.4, 0.75, 0.063, 0.126, 0.188, 0.377, 0.628],
         preview=["Two-axis amplifier, third generation"]),
    dict(id=19, name="QS-V6W-0202KR4(DC24V)", cat="QS-V6W DC 24 V", dat="QSV6WT", supply=24,
         model="dc", motors=["RW-ZL3"], outputs=[0.05, 0.1],
         preview=["Two-axis amplifier, DC 24 V supply"]),
    dict(id=18, name="QS-V6W-0202KR4(DC48V)", cat="QS-V6W DC 48 V", dat="QSV6WF", supply=48,
         model="dc", motors=["RW-ZL3"], outputs=[0.05, 0.1, 0.2],
         preview=["Two-axis amplifier, DC 48 V supply"]),
    dict(id=14, name="QS-V8W2-B", cat="QS-V8W two-axis series", dat="QSV8W2", comment=3, model="unit",
         units=V8W2_UNITS, unit_prefix="QS-V8W2-",
         motors=["RW-ZL3", "RW-ZL2", "RW-ZS3", "DQ-NGW3", "DQ-NLRS1", "RN-YW2"],
         outputs=[0.05, 0.1, 0.2, 0.3, 0.4, 0.6, 0.75, 1.0, 0.063, 0.126, 0.188, 0.377, 0.628],
         preview=["Two-axis amplifier, fourth generation"]),
    dict(id=13, name="QS-V8W3-B", cat="QS-V8W three-axis series", dat="QSV8W3", comment=3, model="unit",
         units=V8W3_UNITS, unit_prefix="QS-V8W3-", motors=["RW-ZL3", "RW-ZS3", "DQ-NGW3"],
         outputs=[0.05, 0.1, 0.2, 0.4, 0.063, 0.126, 0.188, 0.377],
         preview=["Three-axis amplifier, fourth generation"]),
    dict(id=26, name="QS-V8W2-0202K4(DC24V)", cat="QS-V8W DC 24 V", dat="QSV8W2T", supply=24,
         model="dc", motors=["RW-ZL3"], outputs=[0.05, 0.1],
         preview=["Two-axis amplifier, DC 24 V supply"]),
    dict(id=25, name="QS-V8W2-0202K4(DC48V)", cat="QS-V8W DC 48 V", dat="QSV8W2F", supply=48,
         model="dc", motors=["RW-ZL3"], outputs=[0.05, 0.1, 0.2],
         preview=["Two-axis amplifier, DC 48 V supply"]),
    dict(id=6, name="QS-V5S", cat="QS-V5S series", dat="QSV5S", suffix="-CP",
         motors=["RW-ZM*", "RW-ZM1M", "RJ-XGD*", "RJ-XGD1M", "RY-XLD*"],
         preview=["Amplifier for large machines"]),
]
amp_by_id = {a["id"]: a for a in AMP_SERIES}
amp_by_dat = {a["dat"]: a for a in AMP_SERIES}
assert len(amp_by_id) == len(AMP_SERIES)


def amp_model(a, kw):
    kind = a.get("model", "cap")
    if kind == "unit":
        code, _limit = unit_for(a["units"], kw)
        return a["unit_prefix"] + code
    prefix = a["name"].split("(")[0].strip()
    if kind == "dc":
        return prefix
    if a.get("network"):
        prefix = prefix[:-2]
    if " " in prefix:
        prefix = prefix.split(" ")[0]
    code, _limit = capacity(kw)
    return "%s-%s%s" % (prefix, code, a.get("suffix", ""))


def amp_limit(a, kw):
    if a.get("model") == "unit":
        return unit_for(a["units"], kw)[1]
    if a.get("model") == "dc":
        return 0.2
    return capacity(kw)[1]


index_lines = []
for dsp, a in enumerate(AMP_SERIES):
    outs = a.get("outputs")
    if outs is None:
        acc = set()
        for m in a["motors"]:
            acc |= type_outputs(m)
        outs = acc
    outs = sorted(outs)
    assert len(outs) <= 50, (a["name"], len(outs))
    assert len(a["motors"]) <= 14, a["name"]
    a["outs"] = outs
    motors = a["motors"] + [""] * (14 - len(a["motors"]))
    preview = a["preview"] + [""] * (20 - len(a["preview"]))
    index_lines.append(items([dsp, a["id"], a["name"], a["cat"], "", "", a["dat"], len(outs) - 1]))
    index_lines.append(items(outs + [0] * (50 - len(outs))))
    index_lines.append(items([30, 50, 80, 0, 0, 0] + motors + ["AMP" + a["dat"]]))
    index_lines.append(items(preview))
    volt = a.get("volt", a.get("supply", 200))
    table = a.get("table", "QSZC")
    a["model_of"] = {fkey(kw): amp_model(a, kw) for kw in outs}
    rows = []
    for kw in outs:
        if a.get("model") == "unit" and fkey(kw) == 0.05:
            # The drive units of the multi-axis lines list 0.1 kW per axis;
            # a 50 W motor runs on that axis (the option calculator's rule).
            continue
        rows.append(comb_row(a["model_of"][fkey(kw)], kw, volt, table, amp_limit(a, kw)))
    write(a["dat"] + ".ADT", rows)
write("AMPINDX.ADT", index_lines)

# Every output the amplifiers serve exists in a motor file.
all_motor_outputs = {fkey(m.kw) for rows in motor_files.values() for m in rows}
for a in AMP_SERIES:
    for o in a["outs"]:
        assert fkey(o) in all_motor_outputs, (a["name"], o)


def comb_name(stem, mot, entry, up):
    """The combination file name of an amplifier stem and a motor series."""
    base, suffix = (stem[:-1], stem[-1]) if stem[-1] in "41FT" else (stem, "")
    dash = mot.index("-")
    name = base + mot[dash - 2:dash] + mot[dash + 1:]
    if suffix == "4":
        name = name[:-1]
    code = {"3000": "3", "2000": "2", "1500": "1m", "1000": "1", "6000": "6", "10000": "10"}.get(entry)
    if code is None and entry[:4].strip() in ("100", "200", "300"):
        code = entry[:1]
    return name + (code or "") + suffix + up


series_by_name = {s["name"]: s for s in MOTOR_SERIES}

# Combination files of amplifier and motor pairs: (amplifier stem, motor
# series, rated-speed entry, "UP" for the torque-up data). The single-axis
# lines have a few; every pair of the multi-axis lines has one, since their
# own data files hold one row per drive unit and axis size.
COMBOS = [("QSV8", "RW-ZL", "3000", ""), ("QSV8", "RW-ZL", "2000", ""), ("QSV8", "RW-ZM", "1500", ""),
          ("QSV84", "RW-ZT4", "3000", ""), ("QSV8", "RN-YU", "3000", "UP"), ("QSV81", "RW-ZL", "3000", ""),
          ("QSV8", "RN-YZ", "3000", "UP"), ("QSV6", "RN-YW", "2000", "UP")]
for a in AMP_SERIES:
    if a.get("model") in ("unit", "dc"):
        for entry_text in a["motors"]:
            for s in MOTOR_SERIES:
                for ent, _c, _o in s["entries"]:
                    if entry_matches(entry_text, type_name(s, ent)):
                        COMBOS.append((a["dat"], s["name"], ent, ""))
for stem, mot, entry, up in COMBOS:
    name = comb_name(stem, mot, entry, up)
    s = series_by_name[mot]
    a = amp_by_dat[stem]
    outs = [o for e, _c, o in s["entries"] if e == entry][0]
    if a.get("model") == "dc":
        outs = [o for o in outs if o in a["outs"]]
    volt = a.get("volt", a.get("supply", 200))
    rows = [comb_row(a["model_of"][fkey(o)], o, volt, a.get("table", "QSZC"), amp_limit(a, o))
            for o in outs if fkey(o) in a["model_of"]]
    assert rows, name
    write(name + ".ADT", rows)

# Migration tables of old user files: (name, old code, new code).
write("AMPMCOMP.ADT", [items(["QS-V5 (withdrawn)", 5, 7]), items(["QS-V7 (renamed)", 6, 1])])
write("MOTMCOMP.MDT", [items(["RW-ZA (withdrawn)", 5, 9]), items(["RW-ZB (renamed)", 12, 2])])

# Code tables of user files: series Id in memory, file code on disk.
write("AMPCOMP.ADT", [items([a["name"], a["id"], a["id"] + 1, a.get("flag", 0), a.get("comment", 0)])
                      for a in sorted(AMP_SERIES, key=lambda a: a["id"])])

# ---------------------------------------------------------------- catalog texts
# Catalog texts 0 to 6 of a motor name the amplifier that drives it in the
# series the catalog viewer titles each row with: Ids 15, 16, 17, the series
# that drives the motor series first, 14, 11 and 12. Text 7 is the protection
# class, text 8 the power supply capacity.
GRID_IDS = [15, 16, 17, None, 14, 11, 12]


def drives(a, typ, kw):
    return any(entry_matches(e, typ) for e in a["motors"]) and fkey(kw) in a["model_of"]


def driving_series(series_name):
    """The first amplifier series (the multi-axis "QS-V5M" aside) whose list
    names the motor series, as the catalog viewer asks for it."""
    for a in AMP_SERIES:
        if a["name"] == "QS-V5M":
            continue
        for e in a["motors"]:
            e = e.split("[")[0].strip().upper()
            m = series_name
            if m.endswith("4") and e.endswith("4"):
                m = m[:-1]
            if e[:len(m)] == m:
                return a
    return None


def titled_series(a):
    """The series whose name the catalog viewer gives the row of the driving
    series: it reads "QS-V6" for "QS-V8", and the compact line's "VR" as "V6".
    The row holds that series' models, so that it shows what its title says
    (none where no such series drives the motor: the row then goes)."""
    if a is None:
        return None
    cat = a["cat"]
    if a["name"] == "QS-VR-A":
        cat = cat.replace("VR", "V6")
    cat = cat.replace("QS-V8", "QS-V6")
    return next((b for b in AMP_SERIES if b["cat"] == cat), None)


for stem, rows in motor_files.items():
    for m in rows:
        s = m.series
        lead = titled_series(driving_series(s["name"]))
        for k, aid in enumerate(GRID_IDS):
            a = lead if aid is None else amp_by_id[aid]
            if a is not None and drives(a, m.type, m.kw):
                m.catalog[k] = a["model_of"][fkey(m.kw)]
        m.catalog[7] = s.get("prot", "IP65")
        m.catalog[8] = "%s kVA" % num(round(0.3 + 1.6 * m.kw, 1))

for stem in motor_file_order:
    rows = motor_files[stem]
    s = rows[0].series
    limit = s.get("efflimit") if stem.upper() in ("RMZWV6", "RMZWV5", "RMPWV6") else None
    lines = []
    for m in rows:
        lines += motor_lines(m, limit)
    write(stem + ".MDT", lines)


def motor_index_row(dsp, s):
    ents = [e[0] for e in s["entries"]] + [""] * (6 - len(s["entries"]))
    codes = [e[1] for e in s["entries"]] + [0] * (6 - len(s["entries"]))
    gears = []
    for g in range(5):
        if g < len(s.get("gears", [])):
            gears += [s["gears"][g][0], s["gears"][g][1]]
        else:
            gears += ["", 0]
    preview = s["preview"] + [""] * (20 - len(s["preview"]))
    return [
        items([dsp, s["id"], s["name"], 0, datfil(s)] + ents + codes + [s.get("default", 1)]),
        items(gears + [1 if s["brake"] else 0, s["enc"], s["ratio"], s.get("up", "0"),
                       1 if s.get("dd") else 0, "MOT" + datfil(s)]),
        items(preview),
    ]


lines = []
for dsp, s in enumerate(MOTOR_SERIES):
    lines += motor_index_row(dsp, s)
write("MOTINDX.MDT", lines)

# ---------------------------------------------------------------- output code tables
# Output code tables of user files: the position in the output list in
# memory, the output in W on disk (a 16-bit number: outputs from 32 kW on are
# stored as 32000 + the output in kW); 0.4 kW is the default output, 0.126 kW
# that of the direct drives.


def output_code(kw):
    w = round(kw * 1000)
    return w if w < 32000 else 32000 + round(kw)


ordinary = sorted({fkey(m.kw) for rows in motor_files.values() for m in rows if not m.series.get("dd")})
direct = {}
for stem in motor_file_order:
    for m in motor_files[stem]:
        if m.series.get("dd") and not stem.endswith("UP"):
            direct.setdefault(fkey(m.kw), m.torque)
direct_sorted = sorted(direct, key=lambda kw: direct[kw])
assert len(ordinary) <= 51 and len(direct_sorted) <= 51
write("VOLCOMP.ADT", [items(["%skW" % num(kw), i, output_code(kw), 1 if kw == 0.4 else 0])
                      for i, kw in enumerate(ordinary)])
write("VOLCOMP_DD.ADT", [items(["%skW" % num(kw), i, output_code(kw), 1 if kw == 0.126 else 0])
                         for i, kw in enumerate(direct_sorted)])

# ---------------------------------------------------------------- linear motors
# Read while mechanism kind 11 is current: the linear index files, one linear
# motor series with natural (0) and liquid (1) cooling, and the linear
# amplifier series with the linear parts of the AC multi-axis lines. A linear
# row's output is its thrust class [N], its torques are thrusts [N], its
# inertia the mass of the moving part [kg] and its speeds are in m/s.
# Model names: "LM-RG", cooling letter (N natural, W liquid), length letter
# (S short, L long), "-", thrust class, and the speed letter of the file (M
# for 2 m/s, P for 3 m/s), so that the option calculator's file rule finds the
# file (LM-RGNS-100M -> LMRG2).
# Rows: (cooling, primary code, cooling and length letters, thrust class,
# moving mass, rated thrust, maximum thrust, attraction force, amplifier
# model, built-in resistor power [W], energy the amplifier absorbs [J]).
# At most two rows per class and cooling; the two natural 100 N rows differ by
# primary code.
LINEAR_ROWS = [
    (0, 1, "NS", 100, 1.2, 100.0, 300.0, 600, "QS-VL-10A", 10, 4.0),
    (0, 2, "NL", 100, 1.6, 110.0, 330.0, 650, "QS-VL-10A", 10, 4.0),
    (1, 3, "WS", 100, 1.3, 170.0, 300.0, 600, "QS-VL-20A", 10, 6.0),
    (0, 1, "NS", 200, 2.2, 200.0, 600.0, 1200, "QS-VL-20A", 20, 8.0),
    (1, 2, "WS", 200, 2.3, 340.0, 600.0, 1200, "QS-VL-40A", 20, 12.0),
    (0, 1, "NS", 400, 4.0, 400.0, 1200.0, 2400, "QS-VL-40A", 100, 15.0),
    (1, 2, "WS", 400, 4.2, 680.0, 1200.0, 2400, "QS-VL-70A", 100, 20.0),
    (0, 1, "NS", 800, 7.5, 800.0, 2400.0, 4800, "QS-VL-70A", 130, 25.0),
    (1, 2, "WS", 800, 7.8, 1360.0, 2400.0, 4800, "QS-VL-15KA", 0, 40.0),
]
# The 3 m/s file: the natural-cooling models with a shorter winding.
LINEAR_FAST = [r for r in LINEAR_ROWS if r[0] == 0 and r[2] == "NS"]
LINEAR_FILES = [("2 m/s", 2, 4, "M", LINEAR_ROWS), ("3 m/s", 3, 5, "P", LINEAR_FAST)]
LINEAR_AMPS = ["QS-VL-10A", "QS-VL-20A", "QS-VL-40A", "QS-VL-70A", "QS-VL-15KA"]
# Linear drive units of the multi-axis lines (thrust classes up to 400 N).
# The third-generation units are spelt as every other amplifier ("QS-V6W-L-"
# and the capacity); the motors name the units that drive them in catalog
# text 5.
LINEAR_UNITS = {"QSV6WLM": lambda cls: "QS-V6W-L-%d%d" % (cls // 100, cls // 100),
                "QSV8W2LM": lambda cls: "QS-V8W2-%d%dBL" % (cls // 100, cls // 100),
                "QSV8W3LM": lambda cls: "QS-V8W3-%d%d%dBL" % (cls // 100, cls // 100, cls // 100)}
LINEAR_UNIT_CLASSES = (100, 200, 400)


def linear_name(r, letter):
    return "LM-RG%s-%d%s" % (r[2], r[3], letter)


def linear_motor_row(r, rated_speed, max_speed, letter):
    """224 items: no CurrentConst, EffLoadLimit or Spare8 to Spare11."""
    cool, code, _l, out, mass, rated, peak, attract = r[:8]
    name = linear_name(r, letter)
    current = round(rated / 40.0, 2)
    head = [cool, code, name, out, current, 0, rated_speed, max_speed, rated, peak, 0,
            rated, rated_speed, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, mass, 30, attract, 0, "0"]
    amp = r[8]
    i = LINEAR_AMPS.index(amp)
    amps = amp if i + 1 == len(LINEAR_AMPS) else amp + "/" + LINEAR_AMPS[i + 1].split("-")[-1]
    units = LINEAR_UNITS["QSV6WLM"](out) if out in LINEAR_UNIT_CLASSES else ""
    cat = ["", "", "", amps, "", units, "", "IP54" if cool == 0 else "IP65",
           "%s kVA" % num(round(0.3 + rated * rated_speed / 1000.0 * 1.6, 1))]
    # Catalog values as for the rotary rows: the power rate (rated thrust
    # squared over the moving mass) and the rated current.
    tail = [85] + cat + [round(rated * rated / mass / 1000.0, 2), current, 0, mass, 0, 0]
    return [items(head), ",".join(['"",0,0,0,0,""'] * 30), items(tail)]


def linear_comb_row(r, model=None, power=None, energy=None):
    cool, code, _l, out = r[:4]
    model = model or r[8]
    power = r[9] if power is None else power
    energy = r[10] if energy is None else energy
    opts = ["QS-ZC32", "QS-ZC30"] if out <= 200 else ["QS-ZC30", "QS-ZC100", "QS-ZC300"]
    return items([cool, code, model, out, 0, 0, 0, 1 if power else 0, power, power * 10,
                  5 if power else 0, "QSZC", len(opts)] + opts + [""] * (9 - len(opts)) + [energy])


rated_entries = []
for text, rated, top, letter, rows in LINEAR_FILES:
    lm_lines = []
    for r in rows:
        lm_lines += linear_motor_row(r, rated, top, letter)
    write("LMRG%d.MDT" % rated, lm_lines)
    rated_entries.append(text)
write("MOTINDX_LM.MDT", [
    items([0, 40, "LM-RG", 0, "Natural cooling", "Liquid cooling", "", "", 0, "LMRG"]
          + rated_entries + [""] * (6 - len(rated_entries)) + list(range(len(rated_entries)))
          + [0] * (6 - len(rated_entries)) + [1]),
    items(["", 0] * 5 + [0, 0.05, 30, "MOTLMRG"]),
    items(["Iron-core linear servo motor", "Natural and liquid cooling", "Thrust 100 N to 1360 N",
           "2 m/s and 3 m/s windings"] + [""] * 16),
])
lm_outputs = sorted({r[3] for r in LINEAR_ROWS})
unit_outputs = sorted(LINEAR_UNIT_CLASSES)
# The linear amplifier "QS-VL" has an Id of its own that "AMPCOMP.ADT" does
# not list, so it takes the flags of the table's first row (the "QS-V8"
# family's). The multi-axis rows keep the Ids of the same series in
# "AMPINDX.ADT".
LM_AMPS = [
    (30, "QS-VL", "QS-VL linear servo amplifier", "QSVL", lm_outputs, ["LM-RG*"], "AMPQSVL",
     ["Amplifier for linear servo motors", "Thrust classes 100 N to 800 N"]),
    (11, "QS-V6W-B", "QS-V6W multi-axis series", "QSV6WLM", unit_outputs, ["LM-RG2", "LM-RG3"], "AMPQSV6W",
     ["Two-axis amplifier, third generation", "Linear servo motors up to 400 N"]),
    (14, "QS-V8W2-B", "QS-V8W two-axis series", "QSV8W2LM", unit_outputs, ["LM-RG2", "LM-RG3"],
     "AMPQSV8W2", ["Two-axis amplifier, fourth generation", "Linear servo motors up to 400 N"]),
    (13, "QS-V8W3-B", "QS-V8W three-axis series", "QSV8W3LM", unit_outputs, ["LM-RG2", "LM-RG3"],
     "AMPQSV8W3", ["Three-axis amplifier, fourth generation", "Linear servo motors up to 400 N"]),
]
lm_index = []
for dsp, (aid, name, cat, dat, outs, motors, pic, preview) in enumerate(LM_AMPS):
    lm_index += [
        items([dsp, aid, name, cat, "", "", dat, len(outs) - 1]),
        items(outs + [0] * (50 - len(outs))),
        items([30, 50, 80, 0, 0, 0] + motors + [""] * (14 - len(motors)) + [pic]),
        items(preview + [""] * (20 - len(preview))),
    ]
write("AMPINDX_LM.ADT", lm_index)
# The linear amplifier's own data file and its combination files (the entries
# "2 m/s" and "3 m/s" give the codes "2" and "3" while kind 11 is current).
write("QSVL.ADT", [linear_comb_row(r) for r in LINEAR_ROWS])
for _text, rated, _top, _letter, rows in LINEAR_FILES:
    write("QSVLLMRG%d.ADT" % rated, [linear_comb_row(r) for r in rows])
for dat, unit in LINEAR_UNITS.items():
    write(dat + ".ADT", [linear_comb_row(r, unit(r[3]), 10 if r[3] <= 200 else 20, 0.00027)
                         for r in LINEAR_ROWS if r[3] in LINEAR_UNIT_CLASSES])
# Output code table of kind 11: one row per thrust class of the output list,
# 100 N the default. The file code is the position itself: files saved while
# this table was still empty carried the position unchanged, and open as
# they were saved.
write("VOLCOMP_LM.ADT", [items(["%dN" % out, i, i, 1 if i == 0 else 0])
                         for i, out in enumerate(lm_outputs)])

write("MOTCOMP.MDT", [items([s["name"], s["id"], s["id"] + 1])
                      for s in sorted(MOTOR_SERIES + [dict(name="LM-RG", id=40)], key=lambda s: s["id"])])

# Files of earlier catalogs that no longer belong to it.
for old in ("LMR2.MDT", "QSVLLMR2.ADT", "DQNLR1.MDT", "DQNLR2.MDT", "RWZS7.MDT"):
    p = os.path.join(OUT, old)
    if os.path.exists(p):
        os.remove(p)

print("files:", len(written), "motor files:", len(motor_files), "amplifier series:", len(AMP_SERIES))
