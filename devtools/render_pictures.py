#!/usr/bin/env python3
"""Renders the reference pictures the program shows from their SVG sources in devtools/pictures/.

The sources are the pictures' one home; the rendered files under data/ are committed so that a
build needs no SVG renderer. Run this after changing a source and commit both:

    devtools/render_pictures.py

Needs rsvg-convert (Debian: apt-get install librsvg2-bin). The BMP the program expects is
written from the rendered PNG by the few lines below, so no image library is needed.
"""
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "devtools" / "pictures"

# Source, then every file rendered from it (relative to data/). The grid-connection picture is
# both a button's picture and a help picture, and the two are looked up in different folders.
# A target given with a language is rendered with that language's texts (the source's
# <switch systemLanguage> rows). A target named .jpg gets PNG data: the help references name
# some pictures so, and Qt reads a picture by its content.
PICTURES = [
    ("Netaansluitingen.svg", ["Pictures/Netaansluitingen.png", "Help/Netaansluitingen.png"]),
    ("ms-velmo-afscherming-afleiding.svg", ["Pictures/ms-velmo-afscherming-afleiding.bmp"]),
    ("BouwvormIEC61439.svg", ["Help/BouwvormIEC61439.png"]),
    ("TT.svg", ["Help/TT.png"]),
    ("TN-CS.svg", ["Help/TN-CS.png"]),
    ("IT.svg", ["Help/IT.png"]),
    ("CbB_velmo_naast_elkaar1.svg", ["Help/CbB_velmo_naast_elkaar1.png"]),
    ("CbB_velmo_naast_elkaar2.svg", ["Help/CbB_velmo_naast_elkaar2.png"]),
    ("CB_eenaderig_bundelsopafstand.svg", ["Help/CB_eenaderig_bundelsopafstand.png"]),
    ("Configuraties_inschema.svg", ["Help/Configuraties_inschema.png"]),
    ("CbB_velmo_configuratie1.svg", ["Help/CbB_velmo_configuratie1.jpg"]),
    ("CbB_velmo_configuratie2.svg", ["Help/CbB_velmo_configuratie2.jpg"]),
    ("CbB_aantalbanen_eronder1.svg", ["Help/CbB_aantalbanen_eronder1.png"]),
    ("CbB_aantalbanen_eronder2.svg", ["Help/CbB_aantalbanen_eronder2.png"]),
    ("CbB_aantalbanen_eronder3.svg", ["Help/CbB_aantalbanen_eronder3.png"]),
    ("CbB_stroomvoerendeaders.svg", ["Help/CbB_stroomvoerendeaders.png"]),
    ("Stamvelmo.svg", [("Help/Stamvelmo_nl.png", "nl"), ("Help/Stamvelmo_en.png", "en"),
                       ("Help/Stamvelmo_de.png", "de")]),
    ("E_fuse_sub_1.svg", ["Help/E_fuse_sub_1.jpg"]),
    ("PEN-Splitsingop1punt.svg", ["Help/PEN-Splitsingop1punt.png"]),
    ("Schema-aanraakveilig.svg", ["Help/Schema-aanraakveilig.png"]),
    ("Thevenin.svg", [("Help/Thevenin_nl.png", "nl"), ("Help/Thevenin_en.png", "en"),
                    ("Help/Thevenin_de.png", "de")]),
    ("inwendigeweerstand.svg", [("Help/inwendigeweerstand_nl.png", "nl"), ("Help/inwendigeweerstand_en.png", "en"),
                              ("Help/inwendigeweerstand_de.png", "de")]),
    ("Symbolen_schakelaar.svg", [("Help/Symbolen_schakelaar_nl.png", "nl"), ("Help/Symbolen_schakelaar_en.png", "en"),
                               ("Help/Symbolen_schakelaar_de.png", "de")]),
    ("Velmodoorsnede.svg", [("Help/Velmodoorsnede-nl.png", "nl"), ("Help/Velmodoorsnede-en.png", "en"),
                          ("Help/Velmodoorsnede-de.png", "de")]),
    ("Extra_velmo.svg", ["Help/Extra_velmo.png"]),
    ("CB_vertikaalgelegd.svg", ["Help/CB_vertikaalgelegd.jpg"]),
    ("Enkeladerig_opblokken.svg", ["Help/Enkeladerig_opblokken.png"]),
    ("dc-powerconnection.svg", ["Help/dc-powerconnection.png"]),
    ("dc-powerconnection-bipolar.svg", ["Help/dc-powerconnection-bipolar.png"]),
    ("Generatorstepup_prim_of_sec.svg", ["Help/Generatorstepup_prim_of_sec.png"]),
    ("Trafo2.svg", ["Help/Trafo2.png"]),
    ("E_doorsnede_trafovelmo.svg", ["Help/E_doorsnede_trafovelmo.jpg"]),
    ("RMU.svg", ["Help/RMU.png"]),
    ("Trafo_connection.svg", ["Help/Trafo_connection.png"]),
    ("Trafo1.svg", ["Help/Trafo1.jpg"]),
    ("StringGrid1.svg", [("Help/StringGrid1_nl.png", "nl"), ("Help/StringGrid1_en.png", "en"),
                         ("Help/StringGrid1_de.png", "de")]),
]


def read_png(data):
    """Width, height and rows of RGB bytes of an 8-bit, non-interlaced RGB or RGBA PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("only 8-bit non-interlaced RGB or RGBA is handled")
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            up_left = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[x] = (line[x] + predictor) & 0xFF
        previous = line
        rgb = bytearray()
        for x in range(width):
            r, g, b = line[x * channels:x * channels + 3]
            alpha = line[x * channels + 3] if channels == 4 else 255
            # The pictures are drawn on white: what is transparent becomes white.
            rgb += bytes(round(c * alpha / 255 + 255 - alpha) for c in (r, g, b))
        rows.append(rgb)
    return width, height, rows


def write_bmp(path, width, height, rows):
    """An 8-bit run-length encoded BMP: the 256 commonest colours form the palette and every
    other colour (the edges of smoothed lines and letters) takes the nearest of them. A line
    drawing on white packs into a small file that every BMP reader takes."""
    counts = {}
    for rgb in rows:
        for x in range(0, len(rgb), 3):
            colour = bytes(rgb[x:x + 3])
            counts[colour] = counts.get(colour, 0) + 1
    palette = sorted(counts, key=counts.get, reverse=True)[:256]
    index = {colour: i for i, colour in enumerate(palette)}

    def nearest(colour):
        if colour not in index:
            index[colour] = min(range(len(palette)),
                                key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, palette[i])))
        return index[colour]

    image = bytearray()
    for rgb in reversed(rows):
        line = [nearest(bytes(rgb[x:x + 3])) for x in range(0, len(rgb), 3)]
        x = 0
        while x < width:
            run = 1
            while x + run < width and run < 255 and line[x + run] == line[x]:
                run += 1
            image += bytes((run, line[x]))
            x += run
        image += b"\0\0"   # end of line
    image += b"\0\1"       # end of picture
    colours = b"".join(bytes((c[2], c[1], c[0], 0)) for c in palette).ljust(1024, b"\0")
    offset = 54 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(image), 2835, 2835, 256, 0)
    path.write_bytes(header + info + colours + image)


def main():
    renderer = shutil.which("rsvg-convert")
    if not renderer:
        sys.exit("rsvg-convert not found (Debian: apt-get install librsvg2-bin)")
    with tempfile.TemporaryDirectory() as work:
        for source, targets in PICTURES:
            for target in targets:
                target, language = target if isinstance(target, tuple) else (target, "en")
                png = pathlib.Path(work) / (pathlib.Path(source).stem + "_" + language + ".png")
                subprocess.run([renderer, "--format=png", "--accept-language", language, "--output", str(png),
                                str(SOURCES / source)], check=True)
                path = ROOT / "data" / target
                if path.suffix == ".bmp":
                    write_bmp(path, *read_png(png.read_bytes()))
                else:
                    shutil.copyfile(png, path)
                print(f"{source} -> data/{target}")


if __name__ == "__main__":
    main()
