#!/usr/bin/env python3
"""Writes the calculation-sheet layouts PRICAL<n>.PDT, PRICAL<n>M.PDT and
PRICAL<n>i.PDT of sysdata/ (n = mechanism kind + 1), the calculation lists of
the load-inertia calculators INACAL<n>.PDT, INACAL<n>M.PDT and INACAL<n>i.PDT,
and the list of what the sheet tests may find empty,
tests/fixtures/calc_sheet/layout_checks.txt.

Development tool only: the generated files are committed and neither the build
nor the tests run this script. Run it from the repository root after changing
the tables below:  python3 scripts/gen_calc_layouts.py

One table per mechanism kind lists the sheet's items in the order of the
calculation steps. An item is
  (caption, symbolic formula, result index, quantity code, formula index,
   step, result base, formula base, flags)
A symbolic formula is a text, or a function of the unit system (0 SI,
1 gravitational, 2 inch) where the formula texts of the calculation differ
between the systems. The formula index is the gCalcFormulas index that the
calculation writes; a family line (result or formula base not 0) carries in
it the key by which the sheet treats the family (18 and 19 the acceleration
and deceleration torques, 2 the motor speeds, 26 the effective torque, 29 to
34 the regenerative energies, ...), which is the first formula index where
the calculation has one.

Flags (for the tests' walk of every shipped machine, never read by the
program): "F" the formula may be empty when the line is reached, "R" the
result may be 0; a flag may be limited to unit systems as "F:1" (only in the
gravitational file).
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "sysdata")
CHECKS = os.path.join(ROOT, "tests", "fixtures", "calc_sheet", "layout_checks.txt")

SUFFIX = {0: ".PDT", 1: "M.PDT", 2: "i.PDT"}

# Quantity codes of the results.
TRAVEL = "&HF00D"      # mm/rev
TRAVEL_DEG = "&HF50F"  # deg/rev
FEED = "&HF10F"        # um/pulse (in/pulse in the inch system)
FEED_DEG = "&HF70F"    # deg/pulse
TIME = "&HF003"
SPEED = "&HF00A"       # r/min
INERTIA = "&HF017"
TORQUE = "&HF006"
RATIO1 = "&HF80F"      # one decimal, no unit
FACTOR = "&HF00F"      # three decimals, no unit
PERCENT = "&HF60F"
ANGLE = "&HF004"
ENERGY = "&HF40F"
POWER = "&HF00C"
CURRENT = "&HFA0F"
FORCE = "&HF005"
MASS = "&HF002"
LIN_SPEED = "&HF90F"   # m/s
ACCEL = "&HF30F"       # m/s^2

NONE = 9999


def item(label, formula, r, code, f, step, rb=0, fb=0, flags=""):
    return (label, formula, r, code, f, step, rb, fb, flags)


def by_system(si, grav, inch):
    return lambda u: (si, grav, inch)[u]


def j(u, name):
    """An inertia symbol as the symbol list writes it: GD^2 in the
    gravitational system, WK^2 in the inch system."""
    return ("J", "GD2", "WK2")[u] + name


def div(u):
    """The torque divisor of the load-torque texts."""
    return ("2000", "20", "24")[u]


def g(u, piece="*9.8"):
    """The gravity piece of a load-torque text: only SI writes it."""
    return piece if u == 0 else ""


def cyl(u, length, dia, times=False):
    """A solid steel cylinder, as the inertia texts write it."""
    if u == 2:
        t = "{(3.1416 * 0.2818 * " + length + ")/4608} * (" + dia + ")^4"
    else:
        t = ("{(3.1416 * 0.0078 * (" + length + "/10))/" + ("8" if u == 1 else "32") +
             "} * (" + dia + "/10)^4")
    return t + (" * NP" if times else "")


def load_div(u):
    return ("/(20*3.1416))^2", "/(10*3.1416))^2", "/(24*3.1416))^2")[u]


def unit_const(u):
    return ("9.55*10000*", "3.75*10000*", "307.241*")[u]


def energy_const(u):
    return ("0.1047", "0.0103", "0.142")[u]


# ------------------------------------------------------------ common blocks

# The parameter of each kind that gives the travel: the screw lead, the
# diameter of the pinion, pulley or roll, or the travel itself.
LEAD = {0: "PB", 1: "PB", 2: "3.1416 * DP", 3: "3.1416 * DR", 4: "360", 5: "3.1416 * DP",
        6: "3.1416 * DP", 7: "3.1416 * DP", 10: "L"}


def travel(kind):
    lead = LEAD[kind]
    return [
        item("Load travel per motor revolution", "P = " + lead + " * i * iG", 0,
             TRAVEL_DEG if kind == 4 else TRAVEL, 0, 1),
    ]


def feed(kind):
    if kind == 4:
        formula = "dth = (P/Pe)"
        code = FEED_DEG
    else:
        formula = by_system("dl = (P/Pe) * 1000", "dl = (P/Pe) * 1000", "dl = (P/Pe)")
        code = FEED
    return [item("Load travel per encoder pulse", formula, 1, code, 1, 2)]


def speeds():
    return [
        item("Motor speed of each row", "N = V/P", NONE, SPEED, 2, 3, 70, 40),
        item("Positioning settling time", "ts = 3 * 1/Kp", 3, TIME, 4, 4),
    ]


def totals(kind, load_term, part):
    """The total load inertia without and with the workpiece."""
    def text(with_workpiece):
        def f(u):
            load = ""
            if load_term:
                load = j(u, "W" + ("w" if with_workpiece else "")) + " + "
            p = part(u, with_workpiece) if callable(part) else part
            # The gear head's and the brake's own inertia as they are, the
            # parameters of the motor shaft (reduction gear, coupling, other)
            # through the gear head.
            return (j(u, "L" + ("w" if with_workpiece else "")) + " = " + j(u, "GH") + " + " +
                    j(u, "Br") + " + " + load + "{" + j(u, "G") + " + " + j(u, "C") + " + " +
                    j(u, "O") + " + " + p + " * (i)^2} * (iG)^2")
        return f
    if kind in (3, 10):
        return [item("Load inertia at the motor shaft", text(False), 7, INERTIA, 162, 6)]
    return [
        item("Load inertia at the motor shaft, without workpiece", text(False), 142, INERTIA,
             162, 6),
        item("Load inertia at the motor shaft, with workpiece", text(True), 143, INERTIA, 163, 6),
    ]


def moving_load(masses, masses_w, bare=False, f0=160, f1=161, r0=140, r1=141):
    def text(name, ms, bare_mass):
        def f(u):
            m = ms[0] if bare_mass else "(" + " + ".join(ms) + ")"
            return j(u, name) + " = " + m + " * (P" + load_div(u)
        return f
    return [
        item("Inertia of the moving load, without workpiece", text("W", masses, bare), r0,
             INERTIA, f0, 6),
        item("Inertia of the moving load, with workpiece", text("Ww", masses_w, False), r1,
             INERTIA, f1, 6),
    ]


def inertia_ratio(kind):
    def r(name, total):
        return lambda u: name + " = " + j(u, total) + "/" + j(u, "M")
    if kind in (3, 10):
        return [item("Load inertia ratio", r("m", "L"), 8, RATIO1, 17, 8)]
    return [
        item("Load inertia ratio, without workpiece", r("m", "L"), 148, RATIO1, 168, 8),
        item("Load inertia ratio, with workpiece", r("mw", "Lw"), 149, RATIO1, 169, 8),
    ]


def acc_text(name, load, u, dec=False):
    if dec:
        core = ("-{((" + j(u, "L") + "*eta*etaG + " + j(u, "M") + ")*N)/(" + unit_const(u) +
                "td)}")
    else:
        core = ("{((" + j(u, "L") + "/(eta*etaG) + " + j(u, "M") + ")*N)/(" + unit_const(u) +
                "ta)}")
    return name + " = " + core + " + " + load


def pattern_torques(kind):
    if kind in (1, 6):
        return [
            item("Acceleration torque of each row, upward", lambda u: acc_text("TaU", "TU", u),
                 NONE, TORQUE, 20, 9, 180, 200),
            item("Deceleration torque of each row, upward",
                 lambda u: acc_text("TdU", "TU", u, True), NONE, TORQUE, 21, 9, 190, 210),
            item("Acceleration torque of each row, downward",
                 lambda u: acc_text("TaD", "TLd", u), NONE, TORQUE, 22, 9, 200, 220),
            item("Deceleration torque of each row, downward",
                 lambda u: acc_text("TdD", "TLd", u, True), NONE, TORQUE, 23, 9, 210, 230),
        ]
    return [
        item("Acceleration torque of each row", lambda u: acc_text("Ta", "TL", u), 10, TORQUE, 18,
             9, 80, 50),
        item("Deceleration torque of each row", lambda u: acc_text("Td", "TL", u, True), 11,
             TORQUE, 19, 9, 90, 60),
    ]


def peak_ratio():
    return [item("Peak torque in % of the rated torque", "rp = (Tp/TR)*100", 12, PERCENT, 24,
                 10)]


def run_times():
    return [item("Running time at constant speed of each row", "tc = t - ta - td - ts", NONE,
                 TIME, 70, 11, 100, 70)]


def effective(kind, hold):
    rows = [item("Effective torque", "Trms = SQRT{SUM(T^2*t)/t0}", 35, TORQUE, NONE, 11)]
    if kind in (1, 6):
        rows += [
            item("-", "     = SQRT{(TaU^2*ta + TdU^2*td + TU^2*tc + TaD^2*ta", 35, TORQUE, 26, 11,
                 0, 290),
            item("-", "       + TdD^2*td + TLd^2*tc + TH^2*(tw + ts))/t0}", 35, TORQUE, 26, 11,
                 0, 290),
        ]
    elif hold:
        rows.append(item("-", "     = SQRT{(Ta^2*ta + TL^2*tc + Td^2*td + TH^2*th)/t0}", 35,
                         TORQUE, 26, 11, 0, 290))
    else:
        rows.append(item("-", "     = SQRT{(Ta^2*ta + TL^2*tc + Td^2*td)/t0}", 35, TORQUE, 26,
                         11, 0, 290))
    return rows


def load_ratio():
    return [item("Effective load ratio", "rL = (Trms/TR)*100", 14, PERCENT, 28, 12)]


def current_and_power():
    """Shown only for the amplifier series that get the rms-current check."""
    return [
        item("Largest motor current", "Imax = Ic*1.732", 733, CURRENT, 711, 13),
        item("Motor current of each part", "I = T/KT*1.732", NONE, CURRENT, 420, 13, 440, 420),
        item("Speed limit at that current", "NL = N0-(N0-Nm)/Imax*I", NONE, SPEED, 460, 13, 480,
             460, "F"),
        item("Allowed current at the higher speed", "IH = (N0-NH)/(N0-Nm)*Imax", NONE, CURRENT,
             500, 13, 520, 500, "F"),
        item("Allowed current at the lower speed", "IL = (N0-NL)/(N0-Nm)*Imax", NONE, CURRENT,
             540, 13, 560, 540, "F"),
        item("Excess current at the higher speed", "IeH = k*(I-IH)", NONE, CURRENT, 580, 13, 600,
             580, "F"),
        item("Excess current at the lower speed", "IeL = k*(I-IL)", NONE, CURRENT, 620, 13, 640,
             620, "F"),
        item("Time above the speed limit", "to = (NH-NL)/(NH-NL0)*t", NONE, TIME, 660, 13, 680,
             660, "F"),
        item("Rms motor current", "Irms = SQRT{SUM(I^2*t)/t0}/1.732", 720, CURRENT, 700, 13, 0,
             700),
        item("Rms motor current in % of the rated current", "rI = (Irms/IR)*100", 721, PERCENT,
             710, 14),
        # The torques in kgf·cm or lbf·ft, the power in W.
        item("Mean output power",
             lambda u: "Pm = (2*3.1416/60)" + ("", "*0.098", "*1.356")[u] + "*SUM(N*T*t)/t0", 427,
             POWER, 407, 15),
    ]


def regen_energy(kind, ec_name="Ec"):
    def e(name, torque, time, ramp=True):
        def f(u):
            c = energy_const(u)
            return (name + " = " + ("(" + c + "/2)" if ramp else c) + " * N * (" + torque + ") * " +
                    time)
        return f
    if kind in (1, 6):
        # The constant-speed parts are Ev: Ec is the energy the amplifier
        # absorbs.
        rows = [
            item("Regenerative energy of each acceleration, upward", e("EaU", "TaU", "ta"), 36,
                 ENERGY, 29, 16, 220, 100, "R"),
            item("Regenerative energy of each deceleration, upward", e("EdU", "TdU", "td"), 37,
                 ENERGY, 30, 16, 230, 110, "FR"),
            item("Regenerative energy at constant speed, upward", e("EvU", "TU", "tc", False), 38,
                 ENERGY, 31, 16, 240, 120, "FR"),
            item("Regenerative energy of each acceleration, downward", e("EaD", "TaD", "ta"), 39,
                 ENERGY, 32, 16, 250, 130, "FR"),
            item("Regenerative energy of each deceleration, downward", e("EdD", "TdD", "td"), 40,
                 ENERGY, 33, 16, 260, 140, "FR"),
            item("Regenerative energy at constant speed, downward", e("EvD", "TLd", "tc", False),
                 41, ENERGY, 34, 16, 270, 150, "FR"),
        ]
    else:
        rows = [
            item("Regenerative energy of each acceleration", e("Ea", "Ta", "ta"), 15, ENERGY, 29,
                 16, 110, 100, "R"),
            item("Regenerative energy of each deceleration", e("Ed", "Td", "td"), 16, ENERGY, 30,
                 16, 120, 110, "R"),
            item("Regenerative energy at constant speed", e("Ev", "TL", "tc", False), 17, ENERGY,
                 31, 16, 130, 120, "R"),
        ]
    return rows + regen_power()


def regen_power():
    return [
        item("Peak regenerative power", "Pp = (r*Ep - Ec)/tp", 21, POWER, 36, 16, 0, 0, "R"),
        # A multi-axis line keeps the energy instead: these two stay empty.
        item("Regenerative power", "PR = (r*E - Ec)/t0", 19, POWER, 35, 17, 0, 0, "FR"),
        item("Regenerative power in % of the allowed power", "rR = (PR/PA)*100", 20, PERCENT, 37,
             18, 0, 0, "FR"),
        item("Regenerative energy of the multi-axis line", "Em = r*E", 67, ENERGY, 38, 19, 0, 0,
             "R"),
    ]


def rotary_tail(kind, hold_items, hold_in_rms):
    return (pattern_torques(kind) + peak_ratio() + run_times() + hold_items +
            effective(kind, hold_in_rms) + load_ratio() + current_and_power() +
            regen_energy(kind))


def head(kind):
    return travel(kind) + feed(kind) + speeds()


# ------------------------------------------------------------ kind tables

def kind0():
    t0 = lambda u: "}/(" + div(u) + "*3.1416*eta*etaG)"
    torque = [
        item("Load torque without workpiece and external force",
             lambda u: "TL0 = {mu*(W" + g(u) + " + FN)*P" + t0(u) if u == 0 else
             "TL0 = {mu*(W + FN)*P" + t0(u), 144, TORQUE, 164, 7),
        item("Load torque with external force",
             lambda u: ("TLF = {(FA + mu*((W)*9.8 + FN))*P" if u == 0 else
                        "TLF = {(FA + mu*(W + FN))*P") + t0(u), 145, TORQUE, 165, 7),
        item("Load torque with workpiece",
             lambda u: ("TLW = {mu*((W + Ww)*9.8 + FN)*P" if u == 0 else
                        "TLW = {mu*(W + Ww + FN)*P") + t0(u), 146, TORQUE, 166, 7),
        item("Load torque with workpiece and external force",
             lambda u: ("TLWF = {(FA + mu*((W + Ww)*9.8 + FN))*P" if u == 0 else
                        "TLWF = {(FA + mu*(W + Ww + FN))*P") + t0(u), 147, TORQUE, 167, 7),
    ]
    return (head(0) +
            [item("Inertia of the ball screw", lambda u: j(u, "B") + " = " + cyl(u, "LB", "DB"),
                  5, INERTIA, 7, 6)] +
            moving_load(["W"], ["W", "Ww"], bare=True) +
            totals(0, True, lambda u, w: j(u, "B")) + torque + inertia_ratio(0) +
            rotary_tail(0, axis_hold(), True))


def axis_hold():
    # The holding torque of a standing, pushed axis: speed patterns only.
    return [item("Holding torque against the external force",
                 lambda u: "TH = FA * (P/" + div(u) + ") * (1/3.1416) * (1/eta) * (1/etaG)", 303,
                 TORQUE, 278, 11, 0, 0, "FR")]


def vertical_torques(kind):
    tv = lambda u: "}/(" + div(u) + "*3.1416)"
    w = "W"
    rows = [
        item("Standstill load torque without workpiece and external force",
             lambda u: "TS0 = {((" + w + " - WC)" + g(u) + "-(FB))*P" + tv(u), 164, TORQUE, 184,
             7),
        item("Standstill load torque with workpiece",
             lambda u: "TSW = {((" + w + " + Ww - WC)" + g(u) + "-(FB))*P" + tv(u), 165, TORQUE,
             185, 7),
        item("Standstill load torque with external force",
             lambda u: "TSF = {(FA + (" + w + " - WC)" + g(u) + "-(FB))*P" + tv(u), 174, TORQUE,
             270, 7),
        item("Standstill load torque with workpiece and external force",
             lambda u: "TSWF = {(FA + (" + w + " + Ww - WC)" + g(u) + "-(FB))*P" + tv(u), 175,
             TORQUE, 271, 7),
    ]
    if kind == 1:
        rows += [
            item("Friction torque without workpiece",
                 lambda u: ("TF = {mu*((W + WC)*9.8 + FN)*P" if u == 0 else
                            "TF = {mu*(W + WC + FN)*P") + tv(u), 166, TORQUE, 186, 7),
            item("Friction torque with workpiece",
                 lambda u: ("TFW = {mu*((W + Ww + WC)*9.8 + FN)*P" if u == 0 else
                            "TFW = {mu*(W + Ww + WC + FN)*P") + tv(u), 167, TORQUE, 187, 7),
        ]
    else:
        rows += [
            item("Friction torque without workpiece",
                 lambda u: "TF = {mu*(W + WC + WS)" + g(u, "*9.8") + "*P" + tv(u), 166, TORQUE,
                 186, 7),
            item("Friction torque with workpiece",
                 lambda u: "TFW = {mu*(W + Ww + WC + WS)" + g(u, "*9.8") + "*P" + tv(u), 167,
                 TORQUE, 187, 7),
        ]
    up = "/(eta*etaG)"
    rows += [
        item("Raising torque without workpiece and external force", "TU0 = (TS0 + TF)" + up, 168,
             TORQUE, 188, 7),
        item("Raising torque with workpiece", "TUW = (TSW + TFW)" + up, 169, TORQUE, 189, 7),
        item("Raising torque with external force", "TUF = (TSF + TF)" + up, 176, TORQUE, 272, 7),
        item("Raising torque with workpiece and external force", "TUWF = (TSWF + TFW)" + up, 177,
             TORQUE, 273, 7),
    ]
    low = " or (-{s} + {q})*eta*etaG when negative"
    for label, sym, s, q_, r, f in (
            ("Lowering torque without workpiece and external force", "TLd0", "TS0", "TF", 170,
             190),
            ("Lowering torque with workpiece", "TLdW", "TSW", "TFW", 171, 192),
            ("Lowering torque with external force", "TLdF", "TSF", "TF", 178, 274),
            ("Lowering torque with workpiece and external force", "TLdWF", "TSWF", "TFW", 179,
             276)):
        rows.append(item(label, sym + " = (-" + s + " + " + q_ + ")/(eta*etaG)" +
                         low.format(s=s, q=q_), r, TORQUE, f, 7))
    return rows


def kind1():
    return (head(1) +
            [item("Inertia of the ball screw", lambda u: j(u, "B") + " = " + cyl(u, "LB", "DB"),
                  5, INERTIA, 7, 6)] +
            moving_load(["W", "WC"], ["W", "Ww", "WC"]) +
            totals(1, True, lambda u, w: j(u, "B")) + vertical_torques(1) + inertia_ratio(1) +
            rotary_tail(1, [], True))


def kind2():
    t2 = lambda u: "}/(" + div(u) + "*3.1416*eta*etaG)"
    torque = [
        item("Load torque without workpiece and external force",
             lambda u: "TL0 = {mu*W" + g(u, "*9.8") + "*P" + t2(u), 144, TORQUE, 164, 7),
        item("Load torque with external force",
             lambda u: "TLF = {(FA+mu*W" + g(u, "*9.8") + ")*P" + t2(u), 145, TORQUE, 165, 7),
        item("Load torque with workpiece",
             lambda u: "TLW = {mu*(W+Ww)" + g(u, "*9.8") + "*P" + t2(u), 146, TORQUE, 166, 7),
        item("Load torque with workpiece and external force",
             lambda u: ("TLWF = {(FA+mu*(W+Ww)*9.8)*P" if u == 0 else
                        "TLWF = {(FA + mu*(W + Ww))*P") + t2(u), 147, TORQUE, 167, 7),
    ]
    return (head(2) +
            [item("Inertia of the pinion or pulley",
                  lambda u: j(u, "D") + " = " + cyl(u, "LP", "DP"), 45, INERTIA, 7, 6)] +
            moving_load(["W"], ["W", "Ww"], bare=True) +
            totals(2, True, lambda u, w: j(u, "D")) + torque + inertia_ratio(2) +
            rotary_tail(2, axis_hold(), True))


def kind3():
    torque = [
        item("Bearing friction torque of the roll",
             # The roll's mass from its inertia as a solid cylinder; the text
             # shows the inertia in kg·cm² in every system (GD² in kgf·m² is
             # 2500 times that, WK² in lb·ft² 421.4 times).
             lambda u: ("TF = ((8*" + ("JR", "(GD2R*2500)", "(WK2R*421.4)")[u] +
                        ("/(DR/10)^2)*9.8", "/(DR/10)^2)", "/(DR*2.54)^2)*2.205")[u] +
                        "+FL)*(DL/" + div(u) + ")*mu"), 302, TORQUE, 255, 7),
        item("Load torque",
             lambda u: "TL = {FT*(DR/" + div(u) + ")+TF}*(i)*(iG)*(1/eta)*(1/etaG)", 9, TORQUE,
             11, 7),
    ]
    hold = [
        item("Holding torque of the roll",
             lambda u: "TH = FT * (DR/" + div(u) + ") * (i) * iG * (1/eta)", 303,
             TORQUE, 278, 11),
        item("Holding time of each row", "th = ts + tw", NONE, TIME, 280, 11, 320, 280, "F"),
    ]
    return (head(3) + totals(3, False, lambda u, w: "2*" + j(u, "R")) + torque +
            inertia_ratio(3) + rotary_tail(3, hold, True))


def kind4():
    def disc(u):
        return (j(u, "T") + " = (WT * (DT" + ("/12)^2)/8" if u == 2 else "/10)^2)/" +
                                          ("2" if u == 1 else "8")))

    def work(u):
        # The workpiece's own inertia and its mass at its distance from the axis.
        return (j(u, "WT") + " = " + j(u, "W") + " + " + ("4 * " if u == 1 else "") +
                "Ww * (RW" + ("/12)^2" if u == 2 else "/10)^2"))

    tr = "*(i)*(iG)*(1/eta)*(1/etaG)"
    torque = [
        item("Load torque without workpiece",
             lambda u: "TL = mu*WT" + g(u, "*9.8") + "*(DL/" + div(u) + ")" + tr, 172, TORQUE,
             194, 7),
        item("Load torque with workpiece",
             lambda u: "TLW = mu*(WT + Ww)" + g(u, "*9.8") + "*(DL/" + div(u) + ")" + tr, 173,
             TORQUE, 195, 7),
    ]
    return (head(4) +
            [item("Inertia of the table", disc, 46, INERTIA, 7, 6),
             # Zero while no workpiece is set up.
             item("Inertia of the workpiece", work, 161, INERTIA, 181, 6, 0, 0, "R"),
             item("Inertia of the shaft", lambda u: j(u, "S") + " = " + cyl(u, "LS", "DS"), 48,
                  INERTIA, 9, 6)] +
            totals(4, False, lambda u, w: "(" + j(u, "T") + " + " +
                   (j(u, "WT") if w else "0") + " + " + j(u, "S") + ")") +
            torque + inertia_ratio(4) + rotary_tail(4, [], False))


def kind5():
    def pulleys(u):
        return (j(u, "P") + " = {(WP * (DP" +
                ("/12)^2)/8} * NP" if u == 2 else "/10)^2)/" + ("2" if u == 1 else "8") + "} * NP"))

    tail = lambda u: ")/(" + div(u) + "*3.1416*eta*etaG)"
    torque = [
        item("Load torque without workpiece",
             lambda u: "TL = (mu*W" + g(u, "*9.8") + "*P" + tail(u), 172, TORQUE, 194, 7),
        item("Load torque with workpiece",
             lambda u: "TLW = (mu*(Ww + W)" + g(u, "*9.8") + "*P" + tail(u), 173, TORQUE, 195, 7),
    ]
    return (head(5) + [item("Inertia of the pulleys", pulleys, 50, INERTIA, 8, 6)] +
            moving_load(["W"], ["Ww", "W"], f0=182, f1=183, r0=162, r1=163) +
            totals(5, True, lambda u, w: j(u, "P")) + torque + inertia_ratio(5) +
            rotary_tail(5, [], False))


def kind6():
    return (head(6) +
            [item("Inertia of the pulleys",
                  lambda u: j(u, "P") + " = " + cyl(u, "LP", "DP", True), 51, INERTIA, 7, 6)] +
            moving_load(["W", "WC", "WS"], ["W", "Ww", "WC", "WS"]) +
            totals(6, True, lambda u, w: j(u, "P")) + vertical_torques(6) + inertia_ratio(6) +
            rotary_tail(6, [], True))


def kind7():
    t7 = lambda u: ")/(" + div(u) + "*3.1416*eta*etaG)"

    def incline(name, masses, sign):
        def text(u):
            body = "(" + masses + g(u, "*9.8") + "*(Sin(phi " + sign + " th)/Cos(phi))*P"
            if sign == "+":
                return name + " = " + body + t7(u)
            # Downhill the load drives the motor once the slope outweighs the
            # friction: the efficiencies then multiply.
            return (name + " = " + body + t7(u) + " or " + body + "*eta*etaG)/(" + div(u) +
                    "*3.1416) when negative")
        return text

    torque = [
        # On an incline (angle th above 0) ...
        item("Friction angle", "phi = tan-1(mu)", 308, ANGLE, 196, 7),
        item("Load torque without workpiece, downhill", incline("TL0", "W", "-"), 144, TORQUE,
             164, 7),
        item("Load torque without workpiece, uphill", incline("TLU", "W", "+"), 145, TORQUE, 165,
             7),
        item("Load torque with workpiece, downhill", incline("TLW", "(W + Ww)", "-"), 146, TORQUE,
             166, 7),
        item("Load torque with workpiece, uphill", incline("TLWU", "(W + Ww)", "+"), 147, TORQUE,
             167, 7),
        # The slope component of the weight that the motor holds at standstill.
        item("Holding torque without workpiece",
             lambda u: "TH = {(W" + g(u, "*9.8") + "*Sin(th))*P}/(" + div(u) + "*3.1416)", 164,
             TORQUE, 184, 7),
        item("Holding torque with workpiece",
             lambda u: ("THW = {((W + Ww)" + g(u, "*9.8") + "*Sin(th))*P}/(" + div(u) +
                        "*3.1416)"), 165, TORQUE, 185, 7),
        # ... and on the level.
        item("Load torque without workpiece, level",
             lambda u: "TL = (mu*W" + g(u, "*9.8") + "*P" + t7(u), 172, TORQUE, 194, 7),
        item("Load torque with workpiece, level",
             lambda u: "TLW = (mu*(W + Ww)" + g(u, "*9.8") + "*P" + t7(u), 173, TORQUE, 195, 7),
    ]
    return (head(7) + moving_load(["W"], ["W", "Ww"], bare=True) +
            totals(7, True, lambda u, w: "NP*" + j(u, "P")) + torque + inertia_ratio(7) +
            rotary_tail(7, [], True))


def kind10():
    through = " * (i) * (1/eta) * (iG) * (1/etaG)"
    torque = [
        item("Load torque without external torque", "TL0 = TB * (1/etaG) * (iG)", 144, TORQUE,
             164, 7),
        item("Load torque with external torque",
             "TLE = (TB + (TE) * (i) * (1/eta)) * (1/etaG) * (iG)", 145, TORQUE, 165, 7),
        item("Load torque without workpiece torque and external torque", "TS0 = 0", 304, TORQUE,
             256, 7, 0, 0, "F"),
        item("Load torque with workpiece torque", "TSW = TW" + through, 305, TORQUE, 257, 7),
        item("Load torque with external torque", "TSE = TE" + through, 306, TORQUE, 258, 7),
        item("Load torque with workpiece and external torque", "TSWE = (TW + (TE))" + through, 307,
             TORQUE, 259, 7),
    ]
    hold = [item("Holding torque against the external torque",
                 "TH = TE * (i) * (1/eta) * (iG) * (1/etaG)", 340, TORQUE, 197, 11, 0, 0, "R")]
    return (head(10) + totals(10, False, lambda u, w: j(u, "A")) + torque + inertia_ratio(10) +
            rotary_tail(10, hold, True))


def winding(kind):
    take_up = kind == 8

    # Line speed in ft/min and tension in lbf in inch: 1.356 J per ft·lbf.
    def power(u, k):
        return k if u == 1 else "(" + k + "/9.8)" + ("*1.356" if u == 2 else "")

    def roll(u, text):
        return "100*" + text if u == 1 else text

    rows = [
        item("Diameter ratio of the roll", "Dr = D1/D2", 280, FACTOR, 240, 1),
        # Forces in kgf and torques in kgf·cm in the gravitational system,
        # masses in lb and torques in lbf·ft in inch (diameter in ft times
        # tension in lbf is already lbf·ft).
        item("Loss torque of the roll",
             lambda u: "TLs = (W1+W3+W2)*a*b*" + ("9.8", "100", "3.281")[u], 281, TORQUE, 241, 2),
        item("Winding power",
             lambda u: "P = " + power(u, "0.2" if take_up else "0.164") + "*V1*F1*Dr", 282, POWER,
             242, 3),
    ]
    if not take_up:
        rows.append(item("Regenerative power",
                         lambda u: "PR = " + power(u, "0.164") + "*V1*F1", 295, POWER, 251, 4))
    rows += [
        item("Largest roll speed",
             "N1 = 1.1*V1/(3.1416*D2)" if take_up else "N1 = V1/(3.1416*D2)", 283, SPEED, 243, 5),
        item("Smallest roll speed", "N2 = V2/(3.1416*D1)", 284, SPEED, 244, 6),
        item("Roll torque at the largest diameter",
             lambda u: ("T1 = (" + roll(u, "D1*F1/2") + ") + TLs" if take_up else
                        "T1 = " + roll(u, "D1*F1/2")), 285, TORQUE, 245, 7),
        item("Roll torque at the smallest diameter", lambda u: "T2 = " + roll(u, "D2*F2/2"), 286,
             TORQUE, 246, 8),
        # Each range by its two bounds, and the ratio taken between the larger
        # lower and the smaller upper bound.
        item("Reduction ratio range by the speeds", "nL1 to nH1 = Nlow/N2 to Nr/N1", 287, FACTOR,
             247, 9),
        item("Reduction ratio range by the torques",
             "nL2 to nH2 = T1/(eta*TR) to T2/(TR/100)" if take_up else
             "nL2 to nH2 = T1/TR to eta*T2/(TR/100)", 289, FACTOR, 248, 10),
        item("Reduction ratio", "n = max(nL1, nL2) to min(nH1, nH2)", 300, FACTOR, 252, 11),
        item("Motor speed range", "Nm = (N2 to N1)*n", 291, SPEED, 249, 12),
        item("Motor torque range",
             "Tm = T2/n to T1/(n*eta)" if take_up else "Tm = (eta*T2 to T1)/n", 293, TORQUE, 250,
             16),
        item("Motor torque in % of the rated torque", "rT = (Tm2 to Tm1)/TR", 297, PERCENT, 253,
             16),
    ]
    if not take_up:
        rows.append(item("Smallest tension the motor holds", "F2min = 2/D1*(TLs + TR/100*n/eta)",
                         301, FORCE, 254, 17))
    return rows


def kind11():
    def thrust(name, mass, accel):
        def f(u):
            # Gravitational and inch: mass times a/g is the force in kgf or lbf.
            # A row that carries the workpiece moves mw.
            a = "(" + accel + "/g)" if u != 0 else accel
            return name + " = (" + mass + "*" + a + "+F)/eta"
        return f

    # The magnetic attraction Fm presses on the guides as the weight does; the
    # running resistance FC and the external force FA add to the thrust.
    def force(name, mass, external):
        def f(u):
            return (name + " = mu*(" + mass + ("*g" if u == 0 else "") + "+Fm)" +
                    ("+FA" if external else "") + "+FC")
        return f

    def energy(name, text):
        # kgf·m and ft·lbf to J.
        return lambda u: name + " = " + ("(" + text + ")" + ("", "*9.8", "/0.738")[u]
                                         if u != 0 else text)

    return [
        item("Speed of each row", "V = v/(1000*60)", NONE, LIN_SPEED, 315, 1, 341, 315),
        item("Load mass ratio, without workpiece", "mL = W/M", 359, RATIO1, 325, 2),
        item("Load mass ratio, with workpiece", "mLw = (W + Ww)/M", 360, RATIO1, 723, 2),
        item("Moving mass, without workpiece", "m = W + M", 362, MASS, 326, 3),
        item("Moving mass, with workpiece", "mw = W + Ww + M", 363, MASS, 327, 3),
        # Worded as the symbol list words them.
        item("Constant-speed thrust, no workpiece, no external force",
             force("F0", "m", False), 364, FORCE, 328, 4, 0, 0),
        item("Constant-speed thrust with external force", force("FF", "m", True), 365, FORCE,
             329, 4, 0, 0),
        item("Constant-speed thrust with workpiece", force("FW", "mw", False), 428, FORCE, 408,
             4, 0, 0),
        item("Constant-speed thrust with workpiece and external force",
             force("FWF", "mw", True), 429, FORCE, 409, 4, 0, 0),
        item("Acceleration of each row", "a = |(V-V0)/ta|", NONE, ACCEL, 330, 5, 366, 330),
        item("Deceleration of each row", "ad = |(0-V)/td|", NONE, ACCEL, 340, 6, 376, 340),
        item("Acceleration thrust of each row", thrust("Fa", "(m or mw)", "a"), NONE, FORCE, 350, 7, 386,
             350),
        item("Deceleration thrust of each row", thrust("Fd", "-(m or mw)", "ad"), NONE, FORCE, 360, 8,
             397, 360),
        item("Peak thrust in % of the rated thrust", "rp = (Fp/FR)*100", 409, PERCENT, 370, 8),
        item("Positioning settling time", "ts = 3 * 1/Kp", 3, TIME, 4, 10),
        item("Running time at constant speed of each row", "tc = t - ta - td - ts", NONE, TIME,
             70, 10, 100, 70),
        item("Effective thrust", "Frms = SQRT{SUM(F^2*t)/t0}", 410, FORCE, NONE, 10),
        item("-", "     = SQRT{(1/t0)*(Fa^2*ta + Fc^2*tc + Fd^2*td + Fs^2*ts)}", 410, FORCE,
             371, 10, 0, 371),
        item("Regenerative energy of each acceleration", energy("Ea", "Fa*ta*(V/2)"), NONE,
             ENERGY, 712, 11, 734, 712),
        item("-", "Ea_Sum = ", 744, ENERGY, 722, 11, 0, 0, "R"),
        item("Regenerative energy of each deceleration", energy("Ed", "Fd*td*(V/2)"), NONE,
             ENERGY, 396, 11, 411, 396),
        item("-", "Ed_Sum = ", 421, ENERGY, 406, 11, 0, 0, "R"),
        item("Regenerative energy at constant speed", energy("Ev", "F*tc*V"), NONE, ENERGY, 724,
             11, 746, 724),
        item("-", "Ev_Sum = ", 756, ENERGY, 734, 11, 0, 0, "R"),
        item("Peak regenerative power", "Pp = (r*Ep - Ec)/tp", 21, POWER, 36, 11, 0, 0, "R"),
    ] + regen_power()[1:]


KINDS = {
    0: kind0, 1: kind1, 2: kind2, 3: kind3, 4: kind4, 5: kind5, 6: kind6, 7: kind7,
    8: lambda: winding(8), 9: lambda: winding(9), 10: kind10, 11: kind11,
}

# Formula texts the calculation writes that no sheet line shows, by kind.
UNSHOWN = {k: [10] for k in range(12)}  # the total on one line; the sheet breaks it (162)
UNSHOWN[3] = [10, 163]   # the second total of kinds 3 and 10 means nothing to them
UNSHOWN[10] = [10, 163]
UNSHOWN[8] = []
UNSHOWN[9] = []
UNSHOWN[11] = []


# ------------------------------------------------------------ inertia lists

# The calculation lists of the load-inertia calculators, INACAL<n>.PDT (n =
# calculator + 1): each line's label is its symbol and symbolic formula, in
# the symbols of the calculator's inputs (CALWSET.TBL); the list puts the
# formula with the values and the result under it. The inertia is J in SI,
# GD² in the gravitational and WK² in the inch system.
LENGTH = "&HF001"


def inertia_lists():
    def sym(u, name=""):
        return ("J", "GD2", "WK2")[u] + name

    def disc(u, rho, l, d):
        if u == 2:
            return "((3.1416 * " + rho + " * " + l + ") / 4608) * (" + d + "^4)"
        return ("((3.1416 * " + rho + " * (" + l + " / 10)) / " + ("8" if u == 1 else "32") +
                ") * ((" + d + " / 10)^4)")

    def prism(u):
        if u == 2:
            return "(W / 144) * {((b / 2)^2 + (a / 2)^2) / 3 + e^2}"
        body = "{((b / 20)^2 + (a / 20)^2) / 3 + (e / 10)^2}"
        return ("(W * 4) * " if u == 1 else "W * ") + body

    def lead(u):
        return ("20", "10", "24")[u]

    steel = ("0.0078", "0.0078", "0.2818")  # the screw's density, kg/cm³ or lb/in³
    lists = {
        1: ("Hollow cylinder, by density", lambda u: [
            (sym(u) + " = " + ("((3.1416 * ρ * L) / 4608) * (D1^4 - D2^4)" if u == 2 else
                               "((3.1416 * ρ * (L / 10)) / " + ("8" if u == 1 else "32") +
                               ") * ((D1 / 10)^4 - (D2 / 10)^4)"), INERTIA)]),
        2: ("Hollow cylinder, by mass", lambda u: [
            (sym(u) + " = " + ("(D1^2 + D2^2) * W / 1152" if u == 2 else
                               "((D1 / 10)^2 + (D2 / 10)^2) * W / " + ("2" if u == 1 else "8")),
             INERTIA)]),
        3: ("Rectangular prism, by density", lambda u: [
            ("W (mass) = " + ("(b * a * L) * ρ" if u == 2 else "((b * a * L) / 1000) * ρ"), MASS),
            (sym(u) + " = " + prism(u), INERTIA)]),
        4: ("Rectangular prism, by mass", lambda u: [(sym(u) + " = " + prism(u), INERTIA)]),
        5: ("Gear pair, reflected to gear 1", lambda u: [
            (sym(u, "a") + " (gear 1) = " + disc(u, "ρ", "L1", "D1"), INERTIA),
            (sym(u, "b") + " (gear 2) = " + disc(u, "ρ", "L2", "D2"), INERTIA),
            (sym(u) + " = " + sym(u, "a") + " + " + sym(u, "b") + " * ((D1 / D2)^2)", INERTIA)]),
        6: ("Ball screw with its moved masses", lambda u: [
            (sym(u, "s") + " (screw) = " + disc(u, steel[u], "L", "D"), INERTIA),
            (sym(u) + " = " + sym(u, "s") + " + (W1 + W2) * ((P / (" + lead(u) + " * 3.1416))^2)",
             INERTIA)]),
        7: ("Pinion with its moved masses", lambda u: [
            (sym(u, "p") + " (pinion) = " + disc(u, "ρ", "L", "D"), INERTIA),
            (sym(u) + " = " + sym(u, "p") + " + (W1 + W2) * ((D / " + lead(u) + ")^2)", INERTIA)]),
        8: ("Cone", lambda u: [
            (sym(u) + " = " + ("3.1416 * ρ * L * D^4 / 23040" if u == 2 else
                               "3.1416 * ρ * (L / 10) / " + ("40" if u == 1 else "160") +
                               " * (D / 10)^4"), INERTIA)]),
        9: ("Truncated cone", lambda u: [
            ("L1 (height of the whole cone) = D1 / (D1 - D2) * L", LENGTH),
            ("L2 (height of the cut-off tip) = L1 - L", LENGTH),
            (sym(u) + " = " + ("3.1416 * ρ / 23040 * (L1 * D1^4 - L2 * D2^4)" if u == 2 else
                               "3.1416 * ρ * (L1 / 10) / " + ("40" if u == 1 else "160") +
                               " * (D1 / 10)^4 - 3.1416 * ρ * (L2 / 10) / " +
                               ("40" if u == 1 else "160") + " * (D2 / 10)^4"), INERTIA)]),
        10: ("Friction force", lambda u: [("F = μ * W", FORCE)]),
    }
    for n, (heading, rows) in lists.items():
        for u in (0, 1, 2):
            name = "INACAL%d%s" % (n, SUFFIX[u])
            with open(os.path.join(OUT, name), "w", newline="", encoding="utf-8") as out:
                for index, (label, code) in enumerate(rows(u)):
                    out.write(",".join([q(heading if index == 0 else "-"), q(label), "0", q(code),
                                        "0", str(index)]) + "\r\n")


# ------------------------------------------------------------ output

def q(s):
    assert '"' not in s and "\r" not in s and "\n" not in s, s
    return '"' + s + '"'


def flags_for(flags, u):
    out = ""
    for part in flags.split(",") if flags else []:
        letters, _, systems = part.partition(":")
        if not systems or str(u) in systems:
            out += letters
    return "".join(sorted(set(out)))


def main():
    checks = ["# Written by scripts/gen_calc_layouts.py: what the shipped-sheet tests may find",
              "# empty. optional,<layout>,<record>,<F: formula may be empty; R: result may be 0>",
              "# unshown,<kind>,<formula index the calculation writes and no line shows>"]
    for kind, table in KINDS.items():
        rows = table()
        steps = [r[5] for r in rows]
        assert steps == sorted(steps), "kind %d: lines out of step order" % kind
        for u in (0, 1, 2):
            name = "PRICAL%d%s" % (kind + 1, SUFFIX[u])
            lines = []
            for n, (label, formula, r, code, f, step, rb, fb, flags) in enumerate(rows, 1):
                text = formula(u) if callable(formula) else formula
                lines.append(",".join([q(label), q(text), str(r), q(code), str(f), str(step),
                                       str(rb), str(fb)]))
                fl = flags_for(flags, u)
                if fl:
                    checks.append("optional,%s,%d,%s" % (name, n, fl))
            with open(os.path.join(OUT, name), "w", newline="", encoding="utf-8") as out:
                for line in lines:
                    out.write(line + "\r\n")
        for f in UNSHOWN.get(kind, []):
            checks.append("unshown,%d,%d" % (kind, f))
    inertia_lists()
    os.makedirs(os.path.dirname(CHECKS), exist_ok=True)
    with open(CHECKS, "w", newline="", encoding="utf-8") as out:
        for line in checks:
            out.write(line + "\n")


if __name__ == "__main__":
    main()
