#!/usr/bin/python3
"""Writes the DXF frame templates and dxf_a4.cfg into data/DXF.

The program copies kader_part1_*.dxf to the start of every drawing, writes its own entities
after it and closes the file with kader_part2_*.dxf. Part 1 therefore holds the header, the
tables, the symbol blocks and the opening of the ENTITIES section (with the frame and the
title block when the drawing has a frame); part 2 closes the ENTITIES section and holds the
OBJECTS section and the end of file.

Run with Debian's python3 (package python3-ezdxf): devtools/make_dxf_templates.py
"""
import io
import math
import os
import re
import sys

import ezdxf

# Fixed creation dates and GUIDs: running the script again changes the templates only where
# their content changes, so that branches that regenerate them merge.
ezdxf.options.write_fixed_meta_data_for_testing = True

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "DXF")

# The page: A4 landscape in millimetres, 10 mm margins; plot units run 0 to 100 inside them.
X_SCALE, Y_SCALE = 2.77, 1.90
X_OFFSET, Y_OFFSET = 10.0, 10.0
CHAR_SCALE = 1.0
COLUMNS = 7
SYMBOL_HEIGHT = 2.5   # plot units; the symbols below are drawn for it

# The program writes entity handles "ABC" + a decimal number (hexadecimal ABC1, ABC2 ...,
# ABC10 ...). The template's own handles stay below hexadecimal ABC1 and the handle seed
# lies above every handle of that form with up to ten digits.
HANDLE_SEED = "ABD0000000000"
PROGRAM_HANDLES_FROM = 0xABC1

# Height of the initial view in millimetres: the whole A4 width at the viewport's usual
# aspect ratio of 1.34, with a little room around it.
VIEW_HEIGHT = 225.0

H = SYMBOL_HEIGHT * Y_SCALE          # symbol height in millimetres
W = H * 0.6                          # usual symbol width

TITLES = {
    "NL": dict(project="Project:", number="Projectnr.:", engineer="Ontwerper:", company="Bedrijf:",
               drawing="Tekening:", date="Datum:", remark="Opmerking:"),
    "EN": dict(project="Project:", number="Project no.:", engineer="Engineer:", company="Company:",
               drawing="Drawing:", date="Date:", remark="Remark:"),
    "DE": dict(project="Projekt:", number="Projektnr.:", engineer="Bearbeiter:", company="Firma:",
               drawing="Zeichnung:", date="Datum:", remark="Bemerkung:"),
}


def px(x):
    return X_OFFSET + x * X_SCALE


def py(y):
    return Y_OFFSET + y * Y_SCALE


def add_blocks(doc):
    """The single-line symbols (after IEC 60617), drawn downwards from the insertion point on
    the vertical circuit line."""
    def block(name):
        return doc.blocks.new(name=name)

    # Fuse: a rectangle over the line, 2h tall.
    b = block("FUSE")
    b.add_lwpolyline([(-W / 3, 0), (W / 3, 0), (W / 3, -2 * H), (-W / 3, -2 * H)], close=True)
    b.add_line((0, 0), (0, -2 * H))

    # Circuit breaker: contact blade opened to the left, a cross at the fixed contact.
    b = block("AUTOMAAT")
    b.add_line((0, 0), (0, -0.4 * H))
    c = 0.15 * H
    b.add_line((-c, -0.4 * H - c), (c, -0.4 * H + c))
    b.add_line((-c, -0.4 * H + c), (c, -0.4 * H - c))
    b.add_line((-0.6 * W, -0.6 * H), (0, -1.6 * H))
    b.add_line((0, -1.6 * H), (0, -2 * H))

    # Magnetic (instantaneous) release: a small box with a half-loop beside the line.
    b = block("MAGNEET")
    b.add_line((0, 0), (0, -0.5 * H))
    b.add_lwpolyline([(0.2 * W, -0.05 * H), (0.8 * W, -0.05 * H), (0.8 * W, -0.45 * H),
                      (0.2 * W, -0.45 * H)], close=True)
    b.add_arc((0.5 * W, -0.25 * H), 0.12 * H, 0, 180)

    # Thermal (overload) release: a box with the bimetal step.
    b = block("THERMISCH")
    b.add_line((0, 0), (0, -0.5 * H))
    b.add_lwpolyline([(0.2 * W, -0.05 * H), (0.8 * W, -0.05 * H), (0.8 * W, -0.45 * H),
                      (0.2 * W, -0.45 * H)], close=True)
    b.add_lwpolyline([(0.3 * W, -0.35 * H), (0.45 * W, -0.35 * H), (0.45 * W, -0.15 * H),
                      (0.6 * W, -0.15 * H), (0.6 * W, -0.35 * H), (0.7 * W, -0.35 * H)])

    # Contactor: make contact with the half circle on the fixed contact, height h.
    b = block("MAGNEETSCHAK")
    b.add_line((0, 0), (0, -0.2 * H))
    b.add_arc((0, -0.2 * H - 0.12 * H), 0.12 * H, 270, 90)
    b.add_line((-0.6 * W, -0.25 * H), (0, -0.85 * H))
    b.add_line((0, -0.85 * H), (0, -H))

    def box_starter(name, inner):
        b = block(name)
        b.add_lwpolyline([(-W / 2, 0), (W / 2, 0), (W / 2, -H), (-W / 2, -H)], close=True)
        inner(b)
        return b

    # Two-speed starter: box with two arrows.
    def two_speed(b):
        b.add_text("2n", dxfattribs={"height": 0.35 * H}).set_placement((-0.3 * W, -0.6 * H))
    box_starter("2SPEED", two_speed)

    # Star-delta starter: star and triangle inside the box.
    def star_delta(b):
        cx, cy, r = -0.22 * W, -0.5 * H, 0.2 * H
        for a in (90, 210, 330):
            b.add_line((cx, cy), (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
        dx = 0.22 * W
        b.add_lwpolyline([(dx, cy + r), (dx - 0.87 * r, cy - 0.5 * r), (dx + 0.87 * r, cy - 0.5 * r)], close=True)
    box_starter("STARD", star_delta)

    # Soft starter: box with a thyristor pair hint (a diagonal and the ramp).
    def soft(b):
        b.add_line((-W / 2, -H), (W / 2, 0))
        b.add_lwpolyline([(-0.35 * W, -0.8 * H), (-0.05 * W, -0.8 * H), (0.3 * W, -0.3 * H)])
    box_starter("SOFTST", soft)

    # Frequency converter: box, diagonal, "~" above and "~" below (AC/AC).
    def vsd(b):
        b.add_line((-W / 2, -H), (W / 2, 0))
        b.add_text("~", dxfattribs={"height": 0.3 * H}).set_placement((-0.4 * W, -0.4 * H))
        b.add_text("~", dxfattribs={"height": 0.3 * H}).set_placement((0.05 * W, -0.9 * H))
    box_starter("VSD", vsd)

    # Converter group: the converter that several feeders share, drawn above their busbar: a
    # frequency converter's box with a second box behind it, "=" above and "~" below (AC/DC/AC).
    def converter_group(b):
        b.add_line((-W / 2, -H), (W / 2, 0))
        b.add_lwpolyline([(-W / 2 + 0.15 * W, 0), (-W / 2 + 0.15 * W, 0.15 * H), (W / 2 + 0.15 * W, 0.15 * H),
                          (W / 2 + 0.15 * W, -H + 0.15 * H), (W / 2, -H + 0.15 * H)])
        b.add_text("=", dxfattribs={"height": 0.3 * H}).set_placement((-0.4 * W, -0.4 * H))
        b.add_text("~", dxfattribs={"height": 0.3 * H}).set_placement((0.05 * W, -0.9 * H))
    box_starter("FC", converter_group)

    # Terminal: a small circle on the line.
    b = block("KLEM")
    b.add_circle((0, 0), 0.15 * H)

    # Generator: circle with "G" and a "~", hanging from the insertion point.
    b = block("GENERATOR")
    r = 0.8 * H
    b.add_circle((0, -r), r)
    b.add_text("G", dxfattribs={"height": 0.6 * H}).set_placement((-0.25 * H, -r - 0.1 * H))
    b.add_text("~", dxfattribs={"height": 0.4 * H}).set_placement((-0.2 * H, -r - 0.65 * H))

    # Transformer: two overlapping circles.
    b = block("TRAFO")
    r = 0.6 * H
    b.add_circle((0, -r), r)
    b.add_circle((0, -1.8 * r), r)
    b.add_line((0, -2.8 * r), (0, -3.2 * r))

    # Loads at the lower end of the cable: motor, direct consumer, soft-started load.
    b = block("MOTOR")
    r = 0.8 * H
    b.add_circle((0, -r), r)
    b.add_text("M", dxfattribs={"height": 0.6 * H}).set_placement((-0.27 * H, -r - 0.1 * H))
    b.add_text("~", dxfattribs={"height": 0.4 * H}).set_placement((-0.2 * H, -r - 0.65 * H))

    b = block("DOL")
    b.add_lwpolyline([(-W / 2, 0), (W / 2, 0), (W / 2, -H), (-W / 2, -H)], close=True)

    b = block("SOFST")
    b.add_lwpolyline([(-W / 2, 0), (W / 2, 0), (W / 2, -H), (-W / 2, -H)], close=True)
    b.add_lwpolyline([(-0.35 * W, -0.8 * H), (-0.05 * W, -0.8 * H), (0.3 * W, -0.3 * H)])


def add_frame(msp, titles):
    """Page frame and title block at the bottom: the program writes its texts at fixed
    positions (plot units) into the cells labelled here."""
    msp.add_lwpolyline([(px(0), py(0)), (px(100), py(0)), (px(100), py(100)), (px(0), py(100))], close=True)
    msp.add_line((px(0), py(13)), (px(100), py(13)))
    msp.add_line((px(0), py(6)), (px(100), py(6)))
    for x in (11, 29, 41, 79):
        msp.add_line((px(x), py(0)), (px(x), py(6)))
    small = 1.2

    def label(text, x, y):
        msp.add_text(text, dxfattribs={"height": small}).set_placement((px(x), py(y)))

    label(titles["project"], 1, 4)
    label(titles["number"], 1, 1.5)
    label(titles["engineer"], 29.5, 4.3)
    label(titles["company"], 41.5, 4.3)
    label(titles["drawing"], 80, 3.9)
    label(titles["date"], 80, 1.5)
    label(titles["remark"], 1, 10.5)


def render(doc):
    stream = io.StringIO()
    doc.write(stream)
    return stream.getvalue()


def split(text):
    """Part 1 up to and including the ENTITIES section's entities; part 2 from its ENDSEC."""
    lines = text.splitlines()
    pairs = list(zip(lines[0::2], lines[1::2]))
    start = None
    for i, (code, value) in enumerate(pairs):
        if code.strip() == "2" and value == "ENTITIES":
            start = i
            break
    end = None
    for i in range(start, len(pairs)):
        if pairs[i][0].strip() == "0" and pairs[i][1] == "ENDSEC":
            end = i
            break
    part1 = pairs[:end]
    part2 = pairs[end:]
    return part1, part2


def fix_header(pairs):
    out = []
    seed_next = False
    for code, value in pairs:
        if seed_next and code.strip() == "5":
            value = HANDLE_SEED
            seed_next = False
        if code.strip() == "9" and value == "$HANDSEED":
            seed_next = True
        out.append((code, value))
    return out


def check_handles(pairs):
    handle_codes = {"5", "105"}
    for code, value in pairs:
        if value == HANDLE_SEED:
            continue
        if code.strip() in handle_codes and int(value, 16) >= PROGRAM_HANDLES_FROM:
            sys.exit(f"template handle {value} collides with the program's handles")


def write(name, pairs):
    data = "".join(f"{c}\r\n{v}\r\n" for c, v in pairs)
    with open(os.path.join(OUT, name), "w", encoding="cp1252", newline="") as f:
        f.write(data)


def template(lang, with_frame):
    doc = ezdxf.new("R2000", setup=False)
    doc.header["$INSUNITS"] = 4          # millimetres
    doc.header["$MEASUREMENT"] = 1
    doc.header["$LIMMIN"] = (0, 0)
    doc.header["$LIMMAX"] = (297, 210)
    # Extents and the initial view cover the drawing area inside the margins, so that a
    # viewer opens the page centred and whole. ezdxf writes $EXTMIN and $EXTMAX from the
    # model space's extents.
    doc.modelspace().reset_extents((px(0), py(0), 0), (px(100), py(100), 0))
    doc.set_modelspace_vport(VIEW_HEIGHT, center=((px(0) + px(100)) / 2, (py(0) + py(100)) / 2))
    add_blocks(doc)
    if with_frame:
        add_frame(doc.modelspace(), TITLES[lang])
    return split(render(doc))


def write_cfg():
    rows = [
        (X_SCALE, "x scale: millimetres per plot unit"),
        (Y_SCALE, "y scale: millimetres per plot unit"),
        (X_OFFSET, "x offset: left margin in millimetres"),
        (Y_OFFSET, "y offset: lower margin in millimetres"),
        (CHAR_SCALE, "x character scale"),
        (CHAR_SCALE, "y character scale"),
        (COLUMNS, "circuit columns on one A4 page"),
        (SYMBOL_HEIGHT, "symbol height in plot units"),
    ]
    # Each value stands after 27 blanks (the fixed label width) and is followed by its
    # comment: readers that skip a label and readers that skip leading blanks both find it.
    lines = ["Velmo++ DXF settings, A4 landscape"]
    lines += [" " * 27 + f"{value:.2f}   {comment}" for value, comment in rows]
    with open(os.path.join(OUT, "dxf_a4.cfg"), "w", encoding="cp1252", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def main():
    os.makedirs(OUT, exist_ok=True)
    for lang in ("NL", "EN", "DE"):
        for with_frame, name in ((True, "kader_part1_%s.dxf"), (False, "kader_part1_no_kader_%s.dxf")):
            part1, part2 = template(lang, with_frame)
            part1 = fix_header(part1)
            check_handles(part1 + part2)
            write(name % lang, part1)
            if with_frame:
                write("kader_part2_%s.dxf" % lang, part2)
    write_cfg()


if __name__ == "__main__":
    main()
