#!/usr/bin/env python3
"""Writes data/DataAlg/Zuded_reactance.dat: the positive-sequence reactance at 50 Hz of a
multi-core 0.6/1 kV zuded by phase cross-section.

The reactance is that of three round conductors, IEC 60909-0's formula for a conductor system,
X' = 2*pi*f * mu0/(2*pi) * (1/4 + ln(d/r)), with d the geometric mean distance of the three
phase conductors and r the conductor radius. The construction is a four-core cable with the
cores touching: the phase conductors at three corners of a square whose side is the core
diameter (conductor plus twice the insulation), so d = side * 2**(1/6).

- Conductor diameter: from the nominal area of IEC 60228, solid (class 1) up to 10 mm2 and
  stranded, compacted (class 2, fill factor 0.9) from 16 mm2.
- Insulation: the nominal XLPE thickness of IEC 60502-1 (Table 6) for 0.6/1 kV cables; below
  1.5 mm2 the 1.5 mm2 thickness.

Check against a published cable: IEC TR 60909-4's low-voltage example gives 0.079 ohm/km for a
four-core 240 mm2 copper cable; this table holds 0.0772 ohm/km for 240 mm2.
Rules and source are in data/DataAlg/README.md; run this script after changing them.
"""
import math
import pathlib

# mm2: nominal XLPE insulation thickness in mm (IEC 60502-1, Table 6).
XLPE_MM = {
    0.5: 0.7, 0.75: 0.7, 1: 0.7, 1.5: 0.7, 2.5: 0.7, 4: 0.7, 6: 0.7, 10: 0.7, 16: 0.7,
    25: 0.9, 35: 0.9, 50: 1.0, 70: 1.1, 95: 1.1, 120: 1.2, 150: 1.4, 185: 1.6, 240: 1.7,
    300: 1.8, 400: 2.0, 500: 2.2, 630: 2.4, 800: 2.6, 1000: 2.8,
}
SOLID_UP_TO = 10      # mm2; class 1 conductors
STRANDED_FILL = 0.9   # copper share of a compacted class 2 conductor's circle
FREQUENCY = 50
MU0_OVER_2PI = 2e-7   # H/m


def conductor_diameter(mm2):
    fill = 1.0 if mm2 <= SOLID_UP_TO else STRANDED_FILL
    return math.sqrt(4 * mm2 / (math.pi * fill))


def reactance_ohm_per_km(mm2, insulation):
    d = conductor_diameter(mm2)
    side = d + 2 * insulation
    gmd = side * 2 ** (1 / 6)
    return 2 * math.pi * FREQUENCY * MU0_OVER_2PI * (0.25 + math.log(gmd / (d / 2))) * 1000


def main():
    lines = [
        "Positive-sequence reactance of multi-core 0.6/1 kV zuded at 50 Hz (source: README.md)",
        "IEC 60909-0 X' = w*mu0/2pi*(1/4 + ln(d/r)), four touching round cores, IEC 60228 areas,",
        "IEC 60502-1 XLPE insulation. Written by devtools/zuded_reactance.py",
        "mm2      ohm/km    conductor mm   insulation mm",
    ]
    for mm2, insulation in XLPE_MM.items():
        x = reactance_ohm_per_km(mm2, insulation)
        lines.append(f"{mm2:<8g} {x:.4f}    {conductor_diameter(mm2):6.2f}         {insulation:.1f}")
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "DataAlg" / "Zuded_reactance.dat"
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
