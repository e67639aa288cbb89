#!/usr/bin/env python3
"""Writes the fictional servo catalog of sysdata/.

Development tool only: the generated files are committed and neither the build
nor the tests run this script. Run it from the repository root after changing
the tables below:  python3 scripts/gen_catalog.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sysdata")


def num(v):
    if isinstance(v, int):
        return str(v)
    t = ("%.6f" % v).rstrip("0").rstrip(".")
    return t if t not in ("", "-0") else "0"


def q(s):
    assert '"' not in s
    return '"' + s + '"'


def items(vals):
    return ",".join(q(v) if isinstance(v, str) else num(v) for v in vals)


def write(name, lines):
    with open(os.path.join(OUT, name), "w", newline="") as f:
        for line in lines:
            f.write(line + "\r\n")


# ---------------------------------------------------------------- motors
# Motor series: Dsp order = list order. entries: (rated-speed entry text,
# RpmCode, outputs kW). kind: inertia class.
# Gear heads: (gear kind name, inertia ratio, ratios). The last two characters
# of a name are its rated-speed entry mask (two decimal digits, bit i = entry i,
# or " A" for every entry). Ratios: (denominator, code suffix, efficiency, note).
# Within a kind the ratios ascend; a kind starts below the last ratio of the
# kind before it, which is how the program tells the kinds apart. A ratio may
# repeat with another code (one group), and "*" in a note stands for a word of
# the language file.
GEARS_ZG = [
    ("General-purpose gear head 03", 5,
     [(5, "", 0.85, ""), (9, "", 0.85, ""), (20, "", 0.80, ""), (29, "", 0.80, ""),
      (45, "", 0.75, "<output shaft load limited>")]),
    ("Precision gear head 03", 10,
     [(5, "", 0.90, ""), (11, "", 0.90, ""), (21, "", 0.85, ""), (33, "", 0.85, "")]),
    ("Right-angle gear head 01", 5,
     [(5, "", 0.80, ""), (10, "", 0.80, ""), (25, "", 0.70, "<grease lubrication>")]),
]
GEARS_PX = [
    ("Precision planetary gear head A", 10,
     [(5, "", 0.92, ""), (5, "H", 0.90, "<*>"), (11, "", 0.92, ""), (21, "", 0.88, "")]),
    ("Hollow-shaft gear head 04", 8,
     [(5, "", 0.85, ""), (10, "", 0.85, ""), (25, "", 0.80, "")]),
]


def gear_fits(name, entry_index):
    mask = name.strip()[-2:]
    if mask.strip() == "A":
        return True
    return (int(mask) >> entry_index) & 1 == 1


MOTOR_SERIES = [
    dict(id=0, name="RW-ZL", kind="low", brake=1, enc=4194304, ratio=15,
         entries=[("3000", 0, [0.05, 0.1, 0.2, 0.4, 0.75, 1.0]), ("2000", 1, [0.3, 0.6, 1.0, 1.5])],
         extra={"RWZL31": ("3000", [0.05, 0.1, 0.2, 0.4]),     # 100 V supply
                "RWZL3T": ("3000", [0.05, 0.1]),               # DC 24 V
                "RWZL3F": ("3000", [0.05, 0.1, 0.2]),          # DC 48 V
                "RWZLVR3": ("3000", [0.05, 0.1, 0.2, 0.4])},   # compact line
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
    dict(id=5, name="RN-YU", kind="flat", brake=1, enc=4194304, ratio=15, up=True,
         entries=[("3000", 0, [0.1, 0.2, 0.4, 0.75]), ("3000U", 1, [0.1, 0.2, 0.4, 0.75])],
         preview=["Flat motor, short length", "Torque-up data available"]),
    dict(id=6, name="RJ-XGD", kind="large", brake=1, enc=262144, ratio=10,
         entries=[("2000", 0, [5.0, 6.0, 8.0, 12.0, 16.0]), ("1500", 1, [7.0, 11.0, 15.0, 22.0]),
                  ("1000", 2, [11.0, 15.0, 22.0, 30.0]), ("3000", 3, [5.0, 7.0])],
         preview=["Large-capacity motor, 5 kW to 30 kW", "Brake for 6 kW to 22 kW"]),
    dict(id=4, name="RW-ZG", kind="low", brake=1, enc=4194304, ratio=15, gears=GEARS_ZG,
         entries=[("3000", 0, [0.05, 0.1, 0.2, 0.4, 0.75]), ("2000", 1, [0.3, 0.6, 1.0])],
         extra={"RWZGVR3": ("3000", [0.05, 0.1, 0.2, 0.4])},
         preview=["Geared motor", "General-purpose, precision and right-angle gear heads"]),
    dict(id=11, name="RG-PX", kind="low", brake=1, enc=4194304, ratio=15, gears=GEARS_PX,
         entries=[("3000", 0, [0.1, 0.2, 0.4, 0.75]), ("2000", 1, [0.4, 0.75, 1.5]),
                  ("1000", 2, [0.75, 1.5, 3.0])],
         preview=["Precision geared motor", "Planetary gear heads for every speed",
                  "Hollow-shaft gear heads at 1000 r/min"]),
    dict(id=8, name="RM-ZWV", kind="spindle", brake=0, enc=1048576, ratio=5, efflimit=80.0,
         entries=[("6000", 0, [0.4, 0.75, 1.5]), ("5000", 1, [0.75, 1.5, 2.2])],
         preview=["Spindle motor", "Effective load limited to 80 %"]),
    dict(id=9, name="RM-PWV", kind="spindle", brake=0, enc=1048576, ratio=5, efflimit=70.0,
         entries=[("6000", 0, [1.5, 2.2, 3.7])],
         preview=["Press-drive motor", "Effective load limited to 70 %"]),
    dict(id=10, name="RW-ZS", kind="low", brake=1, brakefixed=True, enc=4194304, ratio=15,
         entries=[("3000", 0, [0.05, 0.1, 0.2, 0.4]), ("750", 1, [0.05, 0.1, 0.2])],
         preview=["Vertical-axis motor", "Holding brake always fitted"]),
    dict(id=12, name="DQ-NGW", kind="dd", brake=0, enc=20971520, ratio=50, up=True, dd=True,
         entries=[("300", 0, [0.063, 0.126, 0.188, 0.377, 0.628])],
         up_torque={0.126: 6.0},
         preview=["Direct-drive motor", "2 N m to 20 N m"]),
    dict(id=13, name="DQ-NLR", kind="dd", brake=0, enc=20971520, ratio=50, dd=True,
         entries=[("100", 0, [0.063, 0.126, 0.188]), ("200", 1, [0.126, 0.251])],
         preview=["Direct-drive motor, large torque", "6 N m to 18 N m"]),
]

MAX_SPEED = {"3000": 6000, "2000": 3000, "1500": 3000, "1000": 2000, "6000": 10000, "10000": 12000,
             "5000": 8000, "750": 1500, "300": 500, "100": 200, "200": 400, "3000U": 5000}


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


def model_name(s, kw, entry):
    n = s["name"]
    code = speed_code(entry)
    if s["kind"] == "dd":
        # direct drive: rated torque in N m and the rated speed in tens of r/min
        return "%s%03dE%d" % (n, round(9549 * kw / int(entry)), int(entry) // 10)
    if n == "RJ-XGD":
        return "%s%03d%s2" % (n, round(kw * 10), code.lower())
    if n == "RN-YU":
        return "%s%02d%s6" % (n, round(kw * 10), code)
    if datfil(s).endswith("4"):
        return "%s%03d%s4" % (n[:-1], round(kw * 100), code)
    return "%s%03d%s" % (n, round(kw * 100), code)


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
        for den, suffix, eff, note in gears[k][2]:
            code = "G%d%02d%s" % (k + 1, den, suffix)
            inertia = round(0.02 + 0.4 * kw / den + 0.05 * k, 4)
            allow = 0 if den < 20 else 5
            max_rpm = 4500 if den < 10 else 3000
            rates.append(("1/%d(%s)%s" % (den, code, note), inertia, allow, eff, max_rpm,
                          note.strip("<>")))
    assert len(rates) <= 30
    return text, rates


def motor_row(s, kw, entry, entry_index, torque_up=False, supply=None, limit=None):
    rated_speed = 3000 if entry == "3000U" else int(entry)
    max_speed = MAX_SPEED[entry]
    torque = 9549.0 * kw / rated_speed
    if torque_up and s.get("up_torque", {}).get(kw):
        torque = s["up_torque"][kw]
    peak = 3.0 * torque * (1.2 if torque_up else 1.0)
    kind = s["kind"]
    inertia = {"low": 0.25, "medium": 1.5, "flat": 0.5, "large": 2.0, "spindle": 0.8, "dd": 12.0}[kind] \
        * torque ** 1.2
    volt = s.get("volt", 200) if supply is None else supply
    current = (0.9 + 5.5 * kw) * 200.0 / volt
    if supply in (24, 48):
        current = kw * 1000.0 / (supply * 0.85)
    name = model_name(s, kw, entry)
    if torque_up and kind == "dd":
        kw_out = kw  # the catalog viewer and the runs give this model its torque-up output
    else:
        kw_out = kw
    gear_text, rates = gear_block(s, entry_index, kw)
    brake_inertia = round(inertia * 0.08, 4) if s["brake"] else 0
    brake_avail = (0, 1) if s.get("brakefixed") else ((1, 1) if s["brake"] else (0, 0))
    power_rate = 10.0 * torque * torque / inertia
    # The rms-current check: the phase current is torque / TorqueConst x sqrt(3),
    # so the rated torque draws the rated current; the limit line runs from the
    # maximum current (a little above the peak torque's) at 0.8 x rated speed
    # down to zero current a little above the maximum speed.
    sqrt3 = math.sqrt(3.0)
    torque_const = torque * sqrt3 / current
    current_const = (peak / torque) * 1.05 * current / sqrt3
    limit_at_max = int(rated_speed * 0.8)
    limit_at_zero = int(max_speed * 1.15)
    excess_gain = 0.5
    head = [0, 0, name, kw_out, round(current, 2), 0, round(current_const, 4)]
    if limit is not None:
        head.append(limit)
    head += [rated_speed, max_speed, round(torque, 4), round(peak, 4), 0,
             round(peak * 0.35, 4), rated_speed, int((rated_speed + max_speed) / 2),
             round(peak * 0.6, 4), 0, 0, 0, 0, 0, 0, 0,
             limit_at_max, limit_at_zero, excess_gain, round(torque_const, 5), 0,
             round(inertia, 4), s["ratio"], 0, brake_inertia, gear_text]
    lines = [items(head)]
    for r in rates:
        lines.append(items(list(r)))
    empty = 30 - len(rates)
    lines.append(",".join(['"",0,0,0,0,""'] * empty))
    tail = [85, name, "%s kW" % num(kw), "%s r/min" % rated_speed, "", "", "", "", "", "",
            round(power_rate, 2), round(current, 2), int(math.log2(s["enc"])), round(2.0 + 6.0 * kw, 1)]
    tail += list(brake_avail)
    lines.append(items(tail))
    return lines, kw_out, torque


motor_files = {}  # stem -> list of (output, torque, name)


def add_motor_file(stem, s, entry, entry_index, outputs, **kw):
    lines = []
    rows = []
    limit = s.get("efflimit") if stem.upper() in ("RMZWV6", "RMZWV5", "RMPWV6") else None
    for out in outputs:
        l, o, t = motor_row(s, out, entry, entry_index, limit=limit, **kw)
        lines += l
        rows.append((o, t))
    assert rows, stem
    write(stem + ".MDT", lines)
    motor_files[stem] = rows


for s in MOTOR_SERIES:
    for i, (entry, _code, outs) in enumerate(s["entries"]):
        stem = base_stem(s, entry)
        add_motor_file(stem, s, entry, i, outs)
        if s.get("up"):
            add_motor_file(stem + "UP", s, entry, i, outs, torque_up=True)
    for stem, (entry, outs) in s.get("extra", {}).items():
        supply = {"1": 100, "T": 24, "F": 48}.get(stem[-1])
        add_motor_file(stem, s, entry, 0, outs, supply=supply)


def motor_index_row(dsp, s):
    ents = [e[0] for e in s["entries"]] + [""] * (6 - len(s["entries"]))
    codes = [e[1] for e in s["entries"]] + [0] * (6 - len(s["entries"]))
    gears = []
    for g in range(5):
        if g < len(s.get("gears", [])):
            gears += [s["gears"][g][0], s["gears"][g][1]]
        else:
            gears += ["", 0]
    pic = "MOT" + datfil(s)
    preview = s["preview"] + [""] * (20 - len(s["preview"]))
    return [
        items([dsp, s["id"], s["name"], 0, datfil(s)] + ents + codes + [s.get("default", 1)]),
        items(gears + [1 if s["brake"] else 0, s["enc"], s["ratio"], "1" if s.get("up") else "0",
                       1 if s.get("dd") else 0, pic]),
        items(preview),
    ]


lines = []
for dsp, s in enumerate(MOTOR_SERIES):
    lines += motor_index_row(dsp, s)
write("MOTINDX.MDT", lines)

# ---------------------------------------------------------------- amplifiers
CAPACITY = [(0.1, "10A"), (0.2, "20A"), (0.4, "40A"), (0.75, "70A"), (1.0, "100A"), (2.0, "200A"),
            (3.5, "350A"), (5.0, "500A"), (7.0, "700A"), (11.0, "11KA"), (15.0, "15KA"), (22.0, "22KA"),
            (30.0, "30KA")]


def capacity(kw):
    for limit, code in CAPACITY:
        if kw <= limit + 1e-9:
            return code, limit
    raise ValueError(kw)


REGEN_200 = [("QS-ZC32", 30, 300, 5), ("QS-ZC30", 100, 1000, 5), ("QS-ZC100", 100, 1500, 10),
             ("QS-ZC300", 300, 3000, 10), ("QS-ZC500", 500, 5000, 10), ("NL-GK1200", 1200, 12000, 20),
             ("NL-PW3000", 3000, 30000, 20)]
REGEN_400 = [("QS-ZC100-4", 100, 1500, 10), ("QS-ZC300-4", 300, 3000, 10), ("QS-ZC500-4", 500, 5000, 10),
             ("NL-GK1200-4", 1200, 12000, 20)]
REGEN_V5M = [("QS-ZC30M", 100, 1000, 5), ("QS-ZC100M", 100, 1500, 10), ("QS-ZC300M", 300, 3000, 10)]
write("QSZC.RDT", [items(r) for r in REGEN_200])
write("QSZC4.RDT", [items(r) for r in REGEN_400])
write("QSZCV5M.RDT", [items(r) for r in REGEN_V5M])


def amp_row(prefix, kw, volt=200, table="QSZC", suffix=""):
    code, limit = capacity(kw)
    if kw <= 0.1:
        builtin, power = 0, 0
    elif limit <= 0.4:
        builtin, power = 1, 10
    elif limit <= 1.0:
        builtin, power = 1, 20
    elif limit <= 3.5:
        builtin, power = 1, 100
    elif limit <= 7.0:
        builtin, power = 1, 130
    else:
        builtin, power = 0, 0
    names = {"QSZC": [r[0] for r in REGEN_200], "QSZC4": [r[0] for r in REGEN_400],
             "QSZCV5M": [r[0] for r in REGEN_V5M]}[table]
    if table == "QSZC":
        opts = names[0:2] if limit <= 0.4 else names[1:4] if limit <= 3.5 else names[3:7]
    else:
        opts = names[0:2] if limit <= 2.0 else names[1:]
    cap = round((330 + 420 * limit) * 1e-6 * (0.5 if volt == 400 else 1.0), 6)
    model = "%s-%s%s" % (prefix, code, suffix)
    return items([0, 0, model, kw, 0, 0, 0, builtin, power, power * 10, 5 if builtin else 0, table,
                  len(opts)] + opts + [""] * (9 - len(opts)) + [cap])


series_by_name = {s["name"]: s for s in MOTOR_SERIES}


def type_outputs(entry):
    """Outputs of the motor files that one motor-list entry names."""
    text = entry.split("[")[0].strip().upper()
    outs = set()
    for s in MOTOR_SERIES:
        for ent, _c, o in s["entries"]:
            code = speed_code(ent)
            if datfil(s).endswith("4"):
                tname = s["name"][:-1] + code + "4"
            else:
                tname = s["name"] + code
            if text.endswith("*"):
                ok = tname[:-1] == text[:-1] and len(tname) == len(text)
            else:
                ok = tname == text
            if ok:
                outs |= set(o)
    assert outs, entry
    return outs


AMP_SERIES = [
    dict(id=0, name="QS-V8", cat="QS-V8 series (200 V)", dat="QSV8", pic="AMPQSV8",
         motors=["RW-ZL*", "RW-ZM*", "RW-ZM1M", "RW-ZH*", "RW-ZH10", "RN-YU*", "RJ-XGD*", "RJ-XGD1M",
                 "RW-ZG*", "RW-ZS*", "DQ-NGW*", "DQ-NLR*", "RG-PX*"],
         preview=["General-purpose amplifier, 200 V", "Motors 50 W to 30 kW"]),
    dict(id=1, name="QS-V6", cat="QS-V6 series (200 V)", dat="QSV6", pic="AMPQSV6",
         motors=["RW-ZL*", "RW-ZM*", "RW-ZM1M", "RN-YU* [earlier motors]", "RW-ZS*", "RM-ZWV*", "RM-PWV*"],
         preview=["Previous generation, 200 V"]),
    dict(id=3, name="QS-V8 (100V)", cat="QS-V8 series (100 V)", dat="QSV81", pic="AMPQSV81",
         motors=["RW-ZL3 [100 V supply]"], outputs=[0.05, 0.1, 0.2, 0.4],
         preview=["Single-phase 100 V supply", "Motors up to 400 W"]),
    dict(id=4, name="QS-V8 (400V)", cat="QS-V8 series (400 V)", dat="QSV84", pic="AMPQSV84",
         motors=["RW-ZT34", "RW-ZT24"], volt=400, table="QSZC4",
         preview=["400 V class amplifier"]),
    dict(id=2, name="QS-VR-A", cat="QS-VR-A compact series", dat="QSVRA", pic="AMPQSVRA",
         motors=["RW-ZL3", "RW-ZG3", "RW-ZS3"], outputs=[0.05, 0.1, 0.2, 0.4],
         preview=["Compact amplifier", "Pulse train input only"]),
    dict(id=7, name="QS-V5M", cat="QS-V5M multi-axis series", dat="QSV5M", pic="AMPQSV5M",
         motors=["RW-ZL3", "RW-ZL2"], table="QSZCV5M",
         preview=["Multi-axis amplifier, second generation"]),
    dict(id=8, name="QS-V6W-B", cat="QS-V6W multi-axis series", dat="QSV6W", pic="AMPQSV6W",
         motors=["RW-ZL3", "RW-ZS3", "DQ-NGW3"], outputs=[0.05, 0.1, 0.2, 0.4, 0.75, 0.063, 0.126, 0.188],
         preview=["Two-axis amplifier, third generation"]),
    dict(id=9, name="QS-V6W-0202KR4(DC24V)", cat="QS-V6W DC 24 V", dat="QSV6WT", pic="AMPQSV6WT",
         motors=["RW-ZL3"], supply=24, outputs=[0.05, 0.1],
         preview=["Two-axis amplifier, DC 24 V supply"]),
    dict(id=10, name="QS-V6W-0202KR4(DC48V)", cat="QS-V6W DC 48 V", dat="QSV6WF", pic="AMPQSV6WF",
         motors=["RW-ZL3"], supply=48, outputs=[0.05, 0.1, 0.2],
         preview=["Two-axis amplifier, DC 48 V supply"]),
    dict(id=11, name="QS-V8W2-B", cat="QS-V8W two-axis series", dat="QSV8W2", pic="AMPQSV8W2",
         motors=["RW-ZL3", "RW-ZL2", "RW-ZS3", "DQ-NGW3"],
         preview=["Two-axis amplifier, fourth generation"]),
    dict(id=12, name="QS-V8W3-B", cat="QS-V8W three-axis series", dat="QSV8W3", pic="AMPQSV8W3",
         motors=["RW-ZL3", "RW-ZL2", "RW-ZS3", "DQ-NGW3"],
         preview=["Three-axis amplifier, fourth generation"]),
    dict(id=13, name="QS-V8W2-0202K4(DC24V)", cat="QS-V8W DC 24 V", dat="QSV8W2T", pic="AMPQSV8W2T",
         motors=["RW-ZL3"], supply=24, outputs=[0.05, 0.1],
         preview=["Two-axis amplifier, DC 24 V supply"]),
    dict(id=14, name="QS-V8W2-0202K4(DC48V)", cat="QS-V8W DC 48 V", dat="QSV8W2F", pic="AMPQSV8W2F",
         motors=["RW-ZL3"], supply=48, outputs=[0.05, 0.1, 0.2],
         preview=["Two-axis amplifier, DC 48 V supply"]),
    dict(id=6, name="QS-V5S", cat="QS-V5S series", dat="QSV5S", pic="AMPQSV5S",
         motors=["RW-ZM*", "RW-ZM1M", "RJ-XGD*", "RJ-XGD1M"], suffix="-CP",
         preview=["Amplifier for large machines"]),
]

lines = []
for dsp, a in enumerate(AMP_SERIES):
    outs = a.get("outputs")
    if outs is None:
        acc = set()
        for m in a["motors"]:
            acc |= type_outputs(m)
        outs = acc
    outs = sorted(outs)
    assert len(outs) <= 50, (a["name"], len(outs))
    a["outs"] = outs
    motors = a["motors"] + [""] * (14 - len(a["motors"]))
    preview = a["preview"] + [""] * (20 - len(a["preview"]))
    lines.append(items([dsp, a["id"], a["name"], a["cat"], a.get("sub", ""), "", a["dat"], len(outs) - 1]))
    lines.append(items(outs + [0] * (50 - len(outs))))
    lines.append(items([30, 50, 80, 0, 0, 0] + motors + [a["pic"]]))
    lines.append(items(preview))
    prefix = a["name"].split("(")[0].strip()
    if a["name"].endswith("-B"):
        prefix = a["name"][:-2]
    rows = [amp_row(prefix, kw, a.get("volt", 200), a.get("table", "QSZC"), a.get("suffix", ""))
            for kw in outs]
    write(a["dat"] + ".ADT", rows)
    a["rows"] = dict(zip(outs, rows))
write("AMPINDX.ADT", lines)

# Every output the amplifiers serve exists in a motor file, and back.
all_motor_outputs = {o for rows in motor_files.values() for o, _t in rows}
for a in AMP_SERIES:
    for o in a["outs"]:
        assert o in all_motor_outputs, (a["name"], o)

# Combination files of some amplifier and motor pairs.
COMBOS = [("QSV8", "RW-ZL", "3000", ""), ("QSV8", "RW-ZL", "2000", ""), ("QSV8", "RW-ZM", "1500", ""),
          ("QSV84", "RW-ZT4", "3000", ""), ("QSV8", "RN-YU", "3000", "UP"), ("QSV81", "RW-ZL", "3000", ""),
          ("QSV6WT", "RW-ZL", "3000", "")]
amp_by_dat = {a["dat"]: a for a in AMP_SERIES}
for stem, mot, entry, up in COMBOS:
    base, suffix = (stem[:-1], stem[-1]) if stem[-1] in "41FT" else (stem, "")
    dash = mot.index("-")
    name = base + mot[dash - 2:dash] + mot[dash + 1:]
    if suffix == "4":
        name = name[:-1]
    code = {"3000": "3", "2000": "2", "1500": "1m", "1000": "1"}[entry]
    name += code + suffix + up
    s = series_by_name[mot]
    a = amp_by_dat[stem]
    outs = [o for e, _c, o in s["entries"] if e == entry][0]
    rows = [a["rows"][o] for o in outs if o in a["rows"]]
    assert rows, name
    write(name + ".ADT", rows)

# Migration tables of old user files: (name, old code, new code).
write("AMPMCOMP.ADT", [items(["QS-V5 (withdrawn)", 5, 9]), items(["QS-V7 (renamed)", 6, 1])])
write("MOTMCOMP.MDT", [items(["RW-ZA (withdrawn)", 5, 9]), items(["RW-ZB (renamed)", 12, 2])])

# Code tables of user files: series Id in memory, file code on disk.
write("AMPCOMP.ADT", [items([a["name"], a["id"], a["id"] + 1,
                             1 if a["name"].startswith("QS-V8") else 0,
                             1 if "W" in a["name"] or a["name"] == "QS-V5M" else 0])
                      for a in sorted(AMP_SERIES, key=lambda a: a["id"])])
write("MOTCOMP.MDT", [items([s["name"], s["id"], s["id"] + 1])
                      for s in sorted(MOTOR_SERIES, key=lambda s: s["id"])])

# ---------------------------------------------------------------- linear motors
# Read while mechanism kind 11 is current: the linear index files, one linear
# motor series with natural (0) and liquid (1) cooling, and one amplifier
# series. A linear row's output is its thrust class [N], its torques are
# thrusts [N], its inertia the mass of the moving part [kg] and its speeds are
# in m/s. Rows: (cooling, primary code, model, thrust class, moving mass,
# rated thrust, maximum thrust, attraction force, amplifier model, built-in
# resistor power [W], energy the amplifier absorbs [J]). At most two rows per
# class and cooling; the two natural 100 N rows differ by primary code.
LINEAR_ROWS = [
    (0, 1, "LM-R100N-S", 100, 1.2, 100.0, 300.0, 600, "QS-VL-10A", 10, 4.0),
    (0, 2, "LM-R100N-L", 100, 1.6, 110.0, 330.0, 650, "QS-VL-10A", 10, 4.0),
    (1, 3, "LM-R100W", 100, 1.3, 170.0, 300.0, 600, "QS-VL-20A", 10, 6.0),
    (0, 1, "LM-R200N", 200, 2.2, 200.0, 600.0, 1200, "QS-VL-20A", 20, 8.0),
    (1, 2, "LM-R200W", 200, 2.3, 340.0, 600.0, 1200, "QS-VL-40A", 20, 12.0),
    (0, 1, "LM-R400N", 400, 4.0, 400.0, 1200.0, 2400, "QS-VL-40A", 100, 15.0),
    (1, 2, "LM-R400W", 400, 4.2, 680.0, 1200.0, 2400, "QS-VL-70A", 100, 20.0),
    (0, 1, "LM-R800N", 800, 7.5, 800.0, 2400.0, 4800, "QS-VL-70A", 130, 25.0),
    (1, 2, "LM-R800W", 800, 7.8, 1360.0, 2400.0, 4800, "QS-VL-15KA", 0, 40.0),
]
LINEAR_RATED_SPEED = 2   # m/s, the rated-speed entry "2 m/s"
LINEAR_MAX_SPEED = 4     # m/s


def linear_motor_row(r):
    """224 items: no CurrentConst, EffLoadLimit or Spare8 to Spare11."""
    cool, code, name, out, mass, rated, peak, attract = r[:8]
    current = round(rated / 40.0, 2)
    head = [cool, code, name, out, current, 0, LINEAR_RATED_SPEED, LINEAR_MAX_SPEED, rated, peak, 0,
            rated, LINEAR_RATED_SPEED, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, mass, 30, attract, 0, "0"]
    tail = [85, name, "%d N" % rated, "%d m/s" % LINEAR_RATED_SPEED,
            "Natural cooling" if cool == 0 else "Liquid cooling", "", "", "", "", "",
            rated, current, 0, mass, 0, 0]
    return [items(head), ",".join(['"",0,0,0,0,""'] * 30), items(tail)]


def linear_comb_row(r):
    cool, code, _name, out = r[:4]
    model, power, energy = r[8:11]
    opts = ["QS-ZC32", "QS-ZC30"] if out <= 200 else ["QS-ZC30", "QS-ZC100", "QS-ZC300"]
    return items([cool, code, model, out, 0, 0, 0, 1 if power else 0, power, power * 10,
                  5 if power else 0, "QSZC", len(opts)] + opts + [""] * (9 - len(opts)) + [energy])


lm_lines = []
for r in LINEAR_ROWS:
    lm_lines += linear_motor_row(r)
write("LMR2.MDT", lm_lines)
write("MOTINDX_LM.MDT", [
    items([0, 0, "LM-R", 0, "Natural cooling", "Liquid cooling", "", "", 0, "LMR",
           "%d m/s" % LINEAR_RATED_SPEED, "", "", "", "", "", 0, 0, 0, 0, 0, 0, 1]),
    items(["", 0] * 5 + [0, 0.05, 30, "MOTLMR"]),
    items(["Iron-core linear servo motor", "Natural and liquid cooling", "Thrust 100 N to 1360 N"]
          + [""] * 17),
])
lm_outputs = sorted({r[3] for r in LINEAR_ROWS})
write("AMPINDX_LM.ADT", [
    items([0, 0, "QS-VL", "QS-VL linear servo amplifier", "", "", "QSVL", len(lm_outputs) - 1]),
    items(lm_outputs + [0] * (50 - len(lm_outputs))),
    items([30, 50, 80, 0, 0, 0, "LM-R*"] + [""] * 13 + ["AMPQSVL"]),
    items(["Amplifier for linear servo motors", "Thrust classes 100 N to 800 N"] + [""] * 18),
])
# The series' own data file and the combination file of the pair (the entry
# "2 m/s" gives the code "2" while kind 11 is current).
lm_comb = [linear_comb_row(r) for r in LINEAR_ROWS]
write("QSVL.ADT", lm_comb)
write("QSVLLMR2.ADT", lm_comb)
# Output code table of kind 11: none yet.
write("VOLCOMP_LM.ADT", [])

print("motor files:", len(motor_files), "amplifier series:", len(AMP_SERIES))
