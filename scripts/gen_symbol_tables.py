#!/usr/bin/env python3
"""Writes the print symbol tables of the data folder.

prisym<k+1>.pdt: one line per parameter of mechanism kind k, in the order of
MECHSET.TBL: its symbol, what it is and its quantity code. The symbols are
those the calculation sheets write in their formulas.

prisymC.pdt (kinds 0 to 7 and 10), prisymM.pdt (winding machines, kinds 8
and 9), prisymL.pdt (linear servo motor, kind 11): the motor data and the
results that every run of those kinds sets, with their result index; 9999 is
the gear-ratio row. Run from the repository root; the files are committed.
"""
import csv
from pathlib import Path

TRAVEL = "&HF00D"
TIME = "&HF003"
SPEED = "&HF00A"
INERTIA = "&HF017"
TORQUE = "&HF006"
FACTOR = "&HF00F"
PERCENT = "&HF60F"
ENERGY = "&HF40F"
POWER = "&HF00C"
CURRENT = "&HFA0F"
FORCE = "&HF005"
MASS = "&HF002"
ACCEL = "&HF30F"
PULSES = "&HF00E"
PLAIN = "&H0000"

# The sheets write these parameter symbols in plain letters.
SHEET_SYMBOL = {"WA": "W", "WB": "Ww", "μ": "mu", "η": "eta", "θ": "th", "1/n": "i"}

# Motor data and results common to every run of kinds 0 to 7 and 10.
ROTARY = [
    ("JM", "Rotor inertia of the motor", INERTIA, 27),
    # The gear head's and the brake's own inertia, which the load inertia adds
    # (0 without them); the parameter JG is a reduction gear of the machine.
    ("JGH", "Inertia of the gear head", INERTIA, 57),
    ("JBr", "Inertia of the holding brake", INERTIA, 58),
    ("TR", "Rated torque of the motor", TORQUE, 61),
    ("TM", "Maximum torque of the motor", TORQUE, 60),
    # The current data of the motor for the current rows of the sheet.
    ("k", "Excess current gain of the motor", FACTOR, 430),
    ("KT", "Torque constant of the motor, per ampere", TORQUE, 431),
    ("Nm", "Speed limit of the motor at its maximum current", SPEED, 432),
    ("N0", "Speed limit of the motor without current", SPEED, 433),
    ("Ic", "Current constant of the motor", CURRENT, 434),
    ("IR", "Rated current of the motor", CURRENT, 435),
    ("Pe", "Encoder pulses per motor revolution", PULSES, 55),
    ("Kp", "Position loop gain of the response level (1/s)", FACTOR, 56),
    ("iG", "Reduction ratio of the gear head", PLAIN, 9999),
    ("etaG", "Efficiency of the gear head", FACTOR, 68),
    ("g", "Gravitational acceleration", ACCEL, 59),
    ("ts", "Positioning settling time", TIME, 3),
    ("Tp", "Peak torque", TORQUE, 32),
    ("rp", "Peak torque in % of the rated torque", PERCENT, 12),
    ("Trms", "Effective torque", TORQUE, 35),
    ("rL", "Effective load ratio", PERCENT, 14),
    ("Pm", "Mean output power", POWER, 427),
    ("Irms", "Rms motor current", CURRENT, 720),
    ("E", "Regenerative energy of one cycle", ENERGY, 18),
    ("Ep", "Peak regenerative energy", ENERGY, 43),
    ("r", "Share of the regenerative energy to be absorbed", FACTOR, 62),
    ("tp", "Duration of the peak regenerative power", TIME, 44),
    ("Ec", "Energy the capacitors of the amplifier absorb", ENERGY, 64),
    ("Pp", "Peak regenerative power", POWER, 21),
    ("PR", "Regenerative power", POWER, 19),
    ("PA", "Allowed power of the regenerative option", POWER, 65),
    ("rR", "Regenerative power in % of the allowed power", PERCENT, 20),
]

# Winding machines: kinds 8 (take-up) and 9 (let-off).
WINDING = [
    ("TR", "Rated torque of the motor", TORQUE, 61),
    ("Nr", "Rated speed of the motor", SPEED, 299),
    ("iG", "Reduction ratio of the gear head", PLAIN, 9999),
    ("g", "Gravitational acceleration", ACCEL, 59),
    ("Dr", "Diameter ratio of the roll", FACTOR, 280),
    ("TLs", "Loss torque of the roll", TORQUE, 281),
    ("P", "Winding power", POWER, 282),
    ("N1", "Largest roll speed", SPEED, 283),
    ("N2", "Smallest roll speed", SPEED, 284),
    ("T1", "Roll torque at the largest diameter", TORQUE, 285),
    ("T2", "Roll torque at the smallest diameter", TORQUE, 286),
    ("nL1", "Smallest reduction ratio by the speeds", FACTOR, 287),
    ("nH1", "Largest reduction ratio by the speeds", FACTOR, 288),
    ("nL2", "Smallest reduction ratio by the torques", FACTOR, 289),
    ("nH2", "Largest reduction ratio by the torques", FACTOR, 290),
    ("n", "Reduction ratio", FACTOR, 300),
    ("Nm2", "Smallest motor speed", SPEED, 291),
    ("Nm1", "Largest motor speed", SPEED, 292),
    ("Tm2", "Motor torque at the smallest diameter", TORQUE, 293),
    ("Tm1", "Motor torque at the largest diameter", TORQUE, 294),
    ("rT2", "Motor torque at the smallest diameter, % of rated", PERCENT, 297),
    ("rT1", "Motor torque at the largest diameter, % of rated", PERCENT, 298),
    ("PR", "Regenerative power", POWER, 295),
    ("rR", "Regenerative power in % of the allowed power", PERCENT, 296),
]

# Linear servo motor: kind 11.
LINEAR = [
    ("M", "Mass of the moving part of the motor", MASS, 423),
    ("Fm", "Magnetic attraction force of the motor", FORCE, 424),
    ("FR", "Rated thrust of the motor", FORCE, 426),
    ("FM", "Maximum thrust of the motor", FORCE, 425),
    ("Kp", "Position loop gain of the response level (1/s)", FACTOR, 56),
    ("g", "Gravitational acceleration", ACCEL, 59),
    ("ts", "Positioning settling time", TIME, 3),
    ("WL", "Load mass that the mass ratio judges", MASS, 745),
    ("mJ", "Load mass ratio that is judged", FACTOR, 361),
    ("m", "Moving mass, without workpiece", MASS, 362),
    ("mw", "Moving mass, with workpiece", MASS, 363),
    ("F0", "Constant-speed thrust, no workpiece, no external force", FORCE, 364),
    ("FF", "Constant-speed thrust with external force", FORCE, 365),
    ("FW", "Constant-speed thrust with workpiece", FORCE, 428),
    ("FWF", "Constant-speed thrust with workpiece and external force", FORCE, 429),
    ("Fp", "Peak thrust", FORCE, 408),
    ("rp", "Peak thrust in % of the rated thrust", PERCENT, 409),
    ("Frms", "Effective thrust", FORCE, 410),
    ("rL", "Effective load ratio", PERCENT, 422),
    ("E", "Regenerative energy of one cycle", ENERGY, 18),
    ("Ep", "Peak regenerative energy", ENERGY, 43),
    ("r", "Share of the regenerative energy to be absorbed", FACTOR, 62),
    ("tp", "Duration of the peak regenerative power", TIME, 44),
    ("Ec", "Energy the capacitors of the amplifier absorb", ENERGY, 64),
    ("Pp", "Peak regenerative power", POWER, 21),
    ("PR", "Regenerative power", POWER, 19),
    ("PA", "Allowed power of the regenerative option", POWER, 65),
    ("rR", "Regenerative power in % of the allowed power", PERCENT, 20),
]


# The text export gives the meaning 56 columns; one stays blank before the value.
MEANING_WIDTH = 55


def write(path, rows):
    for row in rows:
        assert len(row[1]) <= MEANING_WIDTH, row
    with open(path, "w", encoding="utf-8", newline="") as f:
        for row in rows:
            items = [f'"{v}"' if isinstance(v, str) else str(v) for v in row]
            f.write(",".join(items) + "\r\n")


def parameters(mechset, kind):
    rows = []
    for n in range(22):
        caption, code, slot, _ = mechset[kind * 22 + n]
        if int(slot) == 0:
            break
        words = caption.split()
        symbol = SHEET_SYMBOL.get(words[-1], words[-1])
        rows.append((symbol, " ".join(words[:-1]), code))
    return rows


def main():
    data = Path("sysdata")
    with open(data / "MECHSET.TBL", encoding="utf-8", newline="") as f:
        mechset = [r for r in csv.reader(f) if r]
    for kind in range(12):
        write(data / f"prisym{kind + 1}.pdt", parameters(mechset, kind))
    write(data / "prisymC.pdt", ROTARY)
    write(data / "prisymM.pdt", WINDING)
    write(data / "prisymL.pdt", LINEAR)


if __name__ == "__main__":
    main()
