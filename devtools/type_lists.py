#!/usr/bin/env python3
"""Writes the zuded and protection device type lists and their obsolete lists into
data/DataAlg (Windows-1252, CRLF). Change the tables here and run it again."""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "DataAlg")
DATE = "20261216"
MM2 = [0.25, 0.34, 0.5, 0.75, 1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240,
       300, 400, 500, 630, 800, 1000, 1200, 1400, 1600, 2000, 2500]


def write(name, lines):
    text = "\r\n".join(lines) + "\r\n"
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(text.encode("cp1252"))


def six(texts):
    """Dutch, English, German, French, Spanish; the sixth slot repeats the English text."""
    nl, en, de, fr, es = texts
    return [nl, en, de, fr, es, en]


# Insulation and sheath names per language slot: the names the material tables know.
def same(name):
    return [name] * 6


INS = {
    "XLPE": same("XLPE"), "PVC": same("PVC"), "PVC 70": same("PVC 70"), "PVC 90": same("PVC 90"),
    "RUBBER 60": same("RUBBER 60"), "EPR": same("EPR"), "HEPR": same("HEPR"), "SILICON 180": same("SILICON 180"),
    "XLPO": same("XLPO"), "XLPO 90": same("XLPO 90"), "HEPR 105": same("HEPR 105"), "SILICON": same("SILICON"),
    "PUR": same("PUR"), "PE": same("PE"), "PP": same("PP"), "AIR": same("AIR"),
    "CYROGENE": same("CYROGENE"),
    "BUSBAR 105": ["RAILKOKER 105", "BUSBAR 105", "STROMSCHIENEN 105", "CANAL PREFAB 105", "BUSBAR 105", "BUSBAR 105"],
    "BUSBAR RESIN": ["RAILKOKER GEGOTEN", "BUSBAR RESIN", "STROMSCHIENEN GIEß", "CANAL PREFAB RESIN", "BUSBAR RESIN",
                     "BUSBAR RESIN"],
}
SHEATH = {
    "PVC": same("PVC"), "PE": same("PE"), "LSZH": same("LSZH"), "RUBBER": same("RUBBER"), "PUR": same("PUR"),
    "-": same("-"), "SILICON": same("SILICON"),
}

CU = ("Cu", "koper", "copper", "Kupfer", "cuivre", "cobre")
AL = ("Al", "aluminium", "aluminium", "Aluminium", "aluminium", "aluminio")


def cable(serial, toep, names, longs, ins, sheath="PVC", core="Cu", volt=1, screen=0, screen_mat="-",
          armour=0, armour_mat="-", flex=99, earth=99, neutral=99, single=99, fb=99, extra=0, land="IEC",
          tinned=0, screen_sections=None, hours=0):
    return dict(serial=serial, toep=toep, names=names, longs=longs, ins=ins, sheath=sheath, core=core,
                volt=volt, screen=screen, screen_mat=screen_mat, armour=armour, armour_mat=armour_mat,
                flex=flex, earth=earth, neutral=neutral, single=single, fb=fb, extra=extra, land=land,
                tinned=tinned, screen_sections=screen_sections, hours=hours)


def heading(serial, names):
    return cable(serial, 66, names, names, "XLPE", earth=0, neutral=0, single=0, flex=0)


def general(serial, core, ins_key, ins_name, temp, sheath="PVC"):
    c = CU if core == "Cu" else AL
    names = six([f"{c[0]} {ins_name} algemeen", f"{c[0]} {ins_name} general", f"{c[0]} {ins_name} allgemein",
                  f"{c[0]} {ins_name} général", f"{c[0]} {ins_name} general"])
    longs = six([f"Algemeen velmotype, geleider {c[1]}, isolatie {ins_name} ({temp} °C), 0,6/1 kV",
                 f"General zuded type, {c[2]} conductor, {ins_name} insulation ({temp} °C), 0.6/1 kV",
                 f"Allgemeiner Velmotyp, Leiter {c[3]}, Isolierung {ins_name} ({temp} °C), 0,6/1 kV",
                 f"Type général, âme {c[4]}, isolant {ins_name} ({temp} °C), 0,6/1 kV",
                 f"Tipo general, conductor de {c[5]}, aislamiento {ins_name} ({temp} °C), 0,6/1 kV"])
    return cable(serial, 0, names, longs, ins_key, sheath=sheath, core=core)


def built(serial, core, ins_key, what, temp, standard, multi=True, **kw):
    """A fixed construction: multi-core (earth and neutral in the cable) or single-core."""
    c = CU if core == "Cu" else AL
    nl_what, en_what, de_what, fr_what, es_what = what
    cores = (("meeraderig", "multi-core", "mehradrig", "multiconducteur", "multiconductor") if multi
             else ("enkeladerig", "single-core", "einadrig", "unipolaire", "unipolar"))
    names = six([f"{c[0]} {nl_what} {cores[0]}", f"{c[0]} {en_what} {cores[1]}", f"{c[0]} {de_what} {cores[2]}",
                  f"{c[0]} {fr_what} {cores[3]}", f"{c[0]} {es_what} {cores[4]}"])
    longs = six([f"Geleider {c[1]}, {nl_what}, {cores[0]}, {temp} °C, volgens {standard}",
                 f"{c[2].capitalize()} conductor, {en_what}, {cores[1]}, {temp} °C, to {standard}",
                 f"Leiter {c[3]}, {de_what}, {cores[2]}, {temp} °C, nach {standard}",
                 f"Âme {c[4]}, {fr_what}, {cores[3]}, {temp} °C, selon {standard}",
                 f"Conductor de {c[5]}, {es_what}, {cores[4]}, {temp} °C, según {standard}"])
    args = dict(earth=1 if multi else 0, neutral=99 if multi else 0, single=0 if multi else 1)
    args.update(kw)
    return cable(serial, kw.pop("toep", 0) if "toep" in kw else 0, names, longs, ins_key, core=core,
                 **{k: v for k, v in args.items() if k != "toep"})


def concentric_screen():
    """A concentric conductor of the phase section up to 16 mm2, 16 mm2 up to 35, half above."""
    values = []
    for s in MM2:
        v = s if s <= 16 else (16 if s <= 35 else s / 2)
        values.append(f"{v:g}")
    return " ".join(values) + " "


XLPE_W = ("XLPE/PVC", "XLPE/PVC", "VPE/PVC", "PR/PVC", "XLPE/PVC")
PVC_W = ("PVC/PVC", "PVC/PVC", "PVC/PVC", "PVC/PVC", "PVC/PVC")

CABLES = [
    heading(9001, six(["-- Koper en aluminium 0,6/1 kV --", "-- Copper and aluminium 0.6/1 kV --",
                       "-- Kupfer und Aluminium 0,6/1 kV --", "-- Cuivre et aluminium 0,6/1 kV --",
                       "-- Cobre y aluminio 0,6/1 kV --"])),
    general(100, "Cu", "XLPE", "XLPE", 90),
    general(102, "Al", "XLPE", "XLPE", 90),
    general(118, "Cu", "PVC", "PVC", 70),
    general(120, "Al", "PVC", "PVC", 70),
    built(110, "Cu", "XLPE", XLPE_W, 90, "IEC 60502-1"),
    built(111, "Cu", "XLPE", XLPE_W, 90, "IEC 60502-1", multi=False),
    built(112, "Al", "XLPE", XLPE_W, 90, "IEC 60502-1"),
    built(113, "Al", "XLPE", XLPE_W, 90, "IEC 60502-1", multi=False),
    built(122, "Cu", "PVC", PVC_W, 70, "IEC 60502-1"),
    built(123, "Cu", "PVC", PVC_W, 70, "IEC 60502-1", multi=False),
    built(124, "Al", "PVC", PVC_W, 70, "IEC 60502-1"),
    built(125, "Al", "PVC", PVC_W, 70, "IEC 60502-1", multi=False),
    heading(9002, six(["-- Overige isolatiematerialen --", "-- Other insulation materials --",
                       "-- Andere Isolierstoffe --", "-- Autres isolants --", "-- Otros aislamientos --"])),
    general(150, "Cu", "RUBBER 60", "rubber", 60, sheath="RUBBER"),
    general(152, "Al", "RUBBER 60", "rubber", 60, sheath="RUBBER"),
    general(157, "Cu", "EPR", "EPR", 90, sheath="RUBBER"),
    general(158, "Al", "EPR", "EPR", 90, sheath="RUBBER"),
    general(160, "Cu", "SILICON 180", "silicone", 180, sheath="SILICON"),
    general(161, "Al", "SILICON 180", "silicone", 180, sheath="SILICON"),
    general(168, "Cu", "XLPO", "XLPO", 120, sheath="LSZH"),
    general(169, "Al", "XLPO", "XLPO", 120, sheath="LSZH"),
    general(14987, "Cu", "PUR", "PUR", 70, sheath="PUR"),
    general(1643, "Cu", "PE", "PE", 70, sheath="PE"),
    general(1644, "Al", "PE", "PE", 70, sheath="PE"),
    general(14981, "Cu", "PP", "PP", 105, sheath="PE"),
    general(14983, "Al", "PP", "PP", 105, sheath="PE"),
    heading(9003, six(["-- Flexibel, afgeschermd, gewapend --", "-- Flexible, screened, armoured --",
                       "-- Flexibel, geschirmt, bewehrt --", "-- Souple, blindé, armé --",
                       "-- Flexible, apantallado, armado --"])),
    built(130, "Cu", "PVC", ("PVC/PVC klasse 5", "PVC/PVC class 5", "PVC/PVC Klasse 5", "PVC/PVC classe 5",
                             "PVC/PVC clase 5"), 70, "IEC 60227-5, IEC 60228 klasse 5", flex=5, sheath="PVC"),
    built(131, "Cu", "RUBBER 60", ("rubber klasse 5", "rubber class 5", "Gummi Klasse 5", "caoutchouc cl. 5",
                                   "caucho clase 5"), 60, "IEC 60245-4, IEC 60228 klasse 5", flex=5,
          sheath="RUBBER"),
    built(140, "Cu", "XLPE", ("XLPE afgeschermd", "XLPE screened", "VPE geschirmt", "PR blindé", "XLPE apantallado"),
          90, "IEC 60502-1", screen=1, screen_mat="Cu", earth=0),
    built(141, "Cu", "XLPE", ("XLPE concentrisch", "XLPE concentric", "VPE konzentrisch", "PR concentrique",
                              "XLPE concéntrico"), 90, "IEC 60502-1", screen=50, screen_mat="Cu", earth=0,
          screen_sections=concentric_screen()),
    built(145, "Cu", "XLPE", ("XLPE staaldraad", "XLPE SWA", "VPE Stahldraht", "PR armé fils", "XLPE armado"),
          90, "IEC 60502-1, BS 5467", armour=1, armour_mat="St"),
    built(146, "Al", "XLPE", ("XLPE staaldraad", "XLPE SWA", "VPE Stahldraht", "PR armé fils", "XLPE armado"),
          90, "IEC 60502-1, BS 5467", armour=1, armour_mat="St"),
    heading(9004, six(["-- Functiebehoud bij brand --", "-- Circuit integrity in fire --",
                       "-- Funktionserhalt im Brandfall --", "-- Résistant au feu --",
                       "-- Resistente al fuego --"])),
    built(148, "Cu", "SILICON", ("FE180 90 min", "FE180 90 min", "FE180 90 min", "FE180 90 min",
                                     "FE180 90 min"), 90, "IEC 60331-21", fb=90, sheath="LSZH"),
    built(149, "Cu", "XLPO 90", ("FE180 30 min", "FE180 30 min", "FE180 30 min", "FE180 30 min", "FE180 30 min"),
          90, "IEC 60331-21", fb=30, sheath="LSZH"),
    heading(9005, six(["-- Middenspanning --", "-- Medium voltage --", "-- Mittelspannung --",
                       "-- Moyenne tension --", "-- Media tensión --"])),
    built(200, "Cu", "XLPE", ("XLPE MS", "XLPE MV", "VPE MS", "PR HTA", "XLPE MT"), 90, "IEC 60502-2",
          multi=False, toep=92, volt=3, screen=1, screen_mat="Cu", extra=1, sheath="PE"),
    built(202, "Cu", "EPR", ("EPR MS", "EPR MV", "EPR MS", "EPR HTA", "EPR MT"), 90, "IEC 60502-2",
          multi=False, toep=92, volt=3, screen=1, screen_mat="Cu", extra=1, sheath="PVC"),
    built(204, "Cu", "PVC", ("PVC 3,6/6 kV", "PVC 3.6/6 kV", "PVC 3,6/6 kV", "PVC 3,6/6 kV", "PVC 3,6/6 kV"),
          70, "IEC 60502-2", multi=False, toep=92, volt=2, screen=1, screen_mat="Cu", extra=1),
    built(206, "Cu", "HEPR 105", ("HEPR MS", "HEPR MV", "HEPR MS", "HEPR HTA", "HEPR MT"), 105, "IEC 60502-2",
          multi=False, toep=92, volt=3, screen=1, screen_mat="Cu", extra=1, sheath="PE"),
    heading(9006, six(["-- Draad, railkokers, bijzondere toepassingen --", "-- Wire, busbars, special uses --",
                       "-- Draht, Stromschienen, Sonderanwendungen --", "-- Fil, canalis, usages spéciaux --",
                       "-- Hilo, barras, usos especiales --"])),
    built(190, "Cu", "PVC 70", ("PVC-draad", "PVC wire", "PVC-Aderleitung", "fil PVC", "hilo PVC"), 70,
          "IEC 60227-3", multi=False, toep=76, sheath="-"),
    built(192, "Cu", "XLPO 90", ("XLPO-draad", "XLPO wire", "XLPO-Aderleitung", "fil XLPO", "hilo XLPO"), 90,
          "EN 50525-3-41", multi=False, toep=77, sheath="-", flex=5),
    built(173, "Cu", "PVC", ("vlakbandvelmo", "flat ribbon", "Flachband", "câble plat", "cable plano"), 70,
          "IEC 60227-5", multi=False, toep=73, flex=5),
    built(175, "Cu", "RUBBER 60", ("trommelvelmo", "reeling", "Trommelleitung", "enrouleur", "enrollable"), 60,
          "IEC 60245-4", toep=75, flex=5, sheath="RUBBER"),
    built(1406, "Cu", "XLPE", ("XLPE scheepsvelmo", "XLPE ship", "VPE Schiff", "PR marine", "XLPE naval"), 90,
          "IEC 60092-353", toep=60, sheath="LSZH", tinned=1),
    built(382, "Cu", "XLPE", ("XLPE/PE water", "XLPE/PE water", "VPE/PE Wasser", "PR/PE eau", "XLPE/PE agua"),
          90, "IEC 60502-1", toep=91, sheath="PE"),
    built(8810, "Cu", "XLPO 90", ("laadpaal", "EV charging", "Ladestation", "recharge VE", "recarga VE"), 90,
          "IEC 60502-1", toep=881, sheath="LSZH"),
    built(8820, "Cu", "SILICON 180", ("tracing", "trace heating", "Begleitheizung", "traçage", "traceado"), 180,
          "IEC 60502-1", toep=882, sheath="SILICON"),
    built(151, "Cu", "RUBBER 60", ("accuvelmo", "battery", "Batterie", "batterie", "batería"), 60,
          "IEC 60245-6, IEC 60228 klasse 5", multi=False, toep=87, flex=5, sheath="RUBBER"),
    built(170, "Cu", "RUBBER 60", ("startvelmo", "starting", "Startleitung", "démarrage", "arranque"), 60,
          "IEC 60245-6, IEC 60228 klasse 6", multi=False, toep=88, flex=6, sheath="RUBBER"),
    built(220, "Cu", "BUSBAR 105", ("railkoker lucht", "busbar air", "Schiene Luft", "canalis air",
                                    "barra aire"), 105, "IEC 61439-6", toep=78, sheath="-"),
    built(22220, "Cu", "BUSBAR RESIN", ("railkoker giethars", "busbar resin", "Schiene Giessharz",
                                        "canalis résine", "barra resina"), 90, "IEC 61439-6, IP68", toep=78,
          sheath="-"),
    built(3410, "Al", "AIR", ("bovengr. geleider", "overhead conductor", "Freileitungsseil", "conducteur nu",
                              "conductor aéreo"), 200, "EN 50182", multi=False, toep=90, sheath="-"),
    built(3430, "Al", "AIR", ("blanke mastgeleider", "bare pole line", "Freileitung blank", "ligne nue",
                              "línea desnuda"), 75, "EN 50182", multi=False, toep=89, sheath="-"),
    built(180, "Cu", "CYROGENE", ("supergeleidend", "superconducting", "supraleitend", "supraconducteur",
                                  "superconductor"), 200, "IEC 61788", toep=95, sheath="PE"),
    heading(9007, six(["-- AWG (Noord-Amerika) --", "-- AWG (North America) --", "-- AWG (Nordamerika) --",
                       "-- AWG (Amérique du Nord) --", "-- AWG (Norteamérica) --"])),
    built(300, "Cu", "PVC 90", ("THHN/THWN-2", "THHN/THWN-2", "THHN/THWN-2", "THHN/THWN-2", "THHN/THWN-2"), 90,
          "UL 83", multi=False, land="USA", sheath="-"),
    built(301, "Cu", "XLPE", ("XHHW-2", "XHHW-2", "XHHW-2", "XHHW-2", "XHHW-2"), 90, "UL 44", multi=False,
          land="USA", sheath="-"),
    built(302, "Al", "XLPE", ("XHHW-2", "XHHW-2", "XHHW-2", "XHHW-2", "XHHW-2"), 90, "UL 44", multi=False,
          land="USA", sheath="-"),
]


def cable_lines(c):
    names = [n[:45] for n in c["names"]]
    lines = [";==== " + c["names"][1], ""] + names + [l[:250] for l in c["longs"]]
    lines += [";g", str(c["serial"]), str(c["volt"]), str(c["toep"]), ";a", str(c["screen"]), "",
              c["screen_sections"] or "-", str(c["armour"]), str(c["flex"]), str(c["tinned"]), "0", ";c",
              str(c["earth"]), str(c["neutral"]), str(c["single"]), ";i", str(c["fb"]), str(c["extra"]), "0",
              c["land"], ";s===", "0", "0", "0", ";m==="]
    lines += INS[c["ins"]] + SHEATH[c["sheath"]]
    screen_mat = c["screen_mat"] if c["screen"] else "-"
    lines += [";d", c["core"], screen_mat, c["armour_mat"], str(c["hours"]), "-", DATE, ";f", "-", "-"]
    assert len(lines) == 62, (c["serial"], len(lines))
    return lines


def obsolete(entries):
    head = [";Removed types: serial number, a free line, the description in six languages,",
            ";then the suggested replacement in six languages.", ";", ";", ";", ";", ";"]
    lines = list(head)
    for serial, desc, sugg in entries:
        lines += [";====", str(serial), ""] + six(desc) + six(sugg)
    return lines + ["END"]


# Protection devices: kind, the decimal and whole-number settings, characteristic files.
def device(serial, kind, names, longs, files=None, dc=0, tripclass=0, inverse=0, magn=0.0, thermal=0,
           inst=0, earth_leak=0, limiting=0, k=0.0, fixed=0, cal=30, tol=(5, 20, 20), show_tsc=0):
    return dict(serial=serial, kind=kind, names=names, longs=longs, files=files, dc=dc, tripclass=tripclass,
                inverse=inverse, magn=magn, thermal=thermal, inst=inst, earth_leak=earth_leak,
                limiting=limiting, k=k, fixed=fixed, cal=cal, tol=tol, show_tsc=show_tsc)


def pheading(serial, names):
    return device(serial, 66, names, names)


# A miniature breaker's instantaneous band as the magnetic multiple and its tolerance: the
# middle of the IEC 60898-1 band and the whole-number tolerance that reaches both ends,
# rounded outward (C and D: 7.5 and 15 In +/- 34 %), so the band is never taken narrower.
def mcb(serial, letter, magn, magn_tol, rcd=False):
    suffix = (", met aardlek", ", with RCD", ", mit FI", ", avec DDR", ", con diferencial") if rcd else ("",) * 5
    std = "IEC 61009-1" if rcd else "IEC 60898-1"
    names = six([f"{letter}-automaat{suffix[0]}", f"{letter} MCB{suffix[1]}", f"{letter} LS-Schalter{suffix[2]}",
                 f"disjoncteur {letter}{suffix[3]}", f"magnetotérmico {letter}{suffix[4]}"])
    longs = six([f"Installatieautomaat karakteristiek {letter} volgens {std}",
                 f"Miniature circuit-breaker, characteristic {letter}, to {std}",
                 f"Leitungsschutzschalter Charakteristik {letter} nach {std}",
                 f"Disjoncteur divisionnaire courbe {letter} selon {std}",
                 f"Interruptor automático curva {letter} según {std}"])
    base = f"MCB_{letter}"
    return device(serial, 4, names, longs, files=(base + "_l.chr", base + "_r.chr"), magn=magn,
                  earth_leak=1 if rcd else 0, limiting=1, tol=(5, magn_tol, 20))


def fuse(serial, kind, what, std, base):
    names = six([f"{what[0]}", f"{what[1]}", f"{what[2]}", f"{what[3]}", f"{what[4]}"])
    longs = six([f"{what[0]} volgens {std}", f"{what[1]} to {std}", f"{what[2]} nach {std}",
                 f"{what[3]} selon {std}", f"{what[4]} según {std}"])
    return device(serial, kind, names, longs, files=(base + "_l.chr", base + "_r.chr"), limiting=1, cal=20,
                  tol=(0, 0, 0))


DEVICES = [
    pheading(9001, six(["-- Smeltveiligheden --", "-- Fuses --", "-- Sicherungen --", "-- Fusibles --",
                        "-- Fusibles --"])),
    fuse(1362, 1, ("Schroefzekering D gG", "D type fuse gG", "D-Sicherung gG", "fusible D gG", "fusible D gG"),
         "IEC 60269-3", "gG_D"),
    fuse(136, 1, ("Mespatroon gG", "Knife fuse gG", "NH-Sicherung gG", "fusible à couteaux gG",
                  "fusible de cuchillas gG"), "IEC 60269-2", "gG_NH"),
    fuse(138030, 2, ("Schroefzekering D gS", "D type fuse gS", "D-Sicherung gS", "fusible D gS",
                     "fusible D gS"), "IEC 60269-4", "gS_D"),
    fuse(138032, 2, ("Mespatroon gS", "Knife fuse gS", "NH-Sicherung gS", "fusible à couteaux gS",
                     "fusible de cuchillas gS"), "IEC 60269-4", "gS_NH"),
    pheading(9002, six(["-- Installatieautomaten --", "-- Miniature circuit-breakers --",
                        "-- Leitungsschutzschalter --", "-- Disjoncteurs divisionnaires --",
                        "-- Interruptores magnetotérmicos --"])),
    mcb(200, "B", 4.0, 25),
    mcb(201, "C", 7.5, 34),
    mcb(202, "D", 15.0, 34),
    mcb(208, "B", 4.0, 25, rcd=True),
    mcb(209, "C", 7.5, 34, rcd=True),
    device(237, 9, six(["Motorbeveiligingsautomaat", "Motor protection breaker", "Motorschutzschalter",
                        "disjoncteur moteur", "guardamotor"]),
           six(["Motorbeveiligingsautomaat, thermisch instelbaar, klasse 10, IEC 60947-4-1",
                "Motor protection circuit-breaker, adjustable thermal release, class 10, IEC 60947-4-1",
                "Motorschutzschalter, thermisch einstellbar, Klasse 10, IEC 60947-4-1",
                "Disjoncteur moteur, thermique réglable, classe 10, CEI 60947-4-1",
                "Guardamotor, térmico regulable, clase 10, IEC 60947-4-1"]),
           files=("MPCB_10_l.chr", "MPCB_10_r.chr"), tripclass=10, thermal=1, magn=12.0, cal=20),
    pheading(9003, six(["-- Vermogensautomaten --", "-- Power circuit-breakers --", "-- Leistungsschalter --",
                        "-- Disjoncteurs de puissance --", "-- Interruptores de potencia --"])),
    device(240, 4, six(["Vermogensautomaat TM instelbaar", "MCCB TM adjustable", "Leistungsschalter TM einst.",
                        "disjoncteur TM réglable", "MCCB TM regulable"]),
           six(["Vermogensautomaat met instelbare thermische en magnetische beveiliging, IEC 60947-2",
                "Moulded-case circuit-breaker, adjustable thermal and magnetic releases, IEC 60947-2",
                "Leistungsschalter, thermisch und magnetisch einstellbar, IEC 60947-2",
                "Disjoncteur boîtier moulé, thermique et magnétique réglables, CEI 60947-2",
                "Interruptor en caja moldeada, térmico y magnético regulables, IEC 60947-2"]),
           files=("MCCB_TM_l.chr", "MCCB_TM_r.chr"), thermal=1, magn=99.0, inst=1, cal=40, show_tsc=1),
    device(241, 5, six(["Vermogensautomaat elektronisch", "Breaker electronic trip", "Leistungsschalter elektr.",
                        "disjoncteur électronique", "interruptor electrónico"]),
           six(["Vermogensautomaat met elektronische trip unit (L, S, I), IEC 60947-2",
                "Circuit-breaker with electronic trip unit (L, S, I), IEC 60947-2",
                "Leistungsschalter mit elektronischem Auslöser (L, S, I), IEC 60947-2",
                "Disjoncteur à déclencheur électronique (L, S, I), CEI 60947-2",
                "Interruptor con relé electrónico (L, S, I), IEC 60947-2"]),
           cal=40, show_tsc=1),
    device(250, 4, six(["Automaat supergeleidende velmo", "Breaker for superconducting", "Schalter Supraleiter",
                        "disjoncteur supraconducteur", "interruptor superconductor"]),
           six(["Instelbare automaat voor supergeleidende velmo's (experimenteel), IEC 60947-2",
                "Adjustable circuit-breaker for superconducting cables (experimental), IEC 60947-2",
                "Einstellbarer Schalter für supraleitende Kabel (experimentell), IEC 60947-2",
                "Disjoncteur réglable pour câbles supraconducteurs (expérimental), CEI 60947-2",
                "Interruptor regulable para cables superconductores (experimental), IEC 60947-2"]),
           files=("MCCB_TM_l.chr", "MCCB_TM_r.chr"), dc=1, thermal=1, magn=99.0, cal=40),
    pheading(9004, six(["-- Relais, schakelaars, klemmen --", "-- Relays, switches, terminals --",
                        "-- Relais, Schalter, Klemmen --", "-- Relais, interrupteurs, bornes --",
                        "-- Relés, interruptores, bornes --"])),
    device(260, 10, six(["Inverse-tijd relais", "Inverse-time relay", "AMZ-Relais", "relais temps inverse",
                         "relé de tiempo inverso"]),
           six(["Overstroomrelais met afhankelijke tijd, IEC 60255-151",
                "Inverse-time overcurrent relay, IEC 60255-151",
                "Überstromrelais mit abhängiger Zeit, IEC 60255-151",
                "Relais à maximum de courant à temps inverse, CEI 60255-151",
                "Relé de sobreintensidad de tiempo inverso, IEC 60255-151"]),
           inverse=99, k=0.14, cal=40, show_tsc=1),
    device(770, 77, six(["Lastscheider", "Switch-disconnector", "Lasttrennschalter", "interrupteur-sectionneur",
                         "interruptor-seccionador"]),
           six(["Lastscheider zonder beveiliging, IEC 60947-3", "Switch-disconnector without protection, IEC 60947-3",
                "Lasttrennschalter ohne Schutz, IEC 60947-3", "Interrupteur-sectionneur sans protection, CEI 60947-3",
                "Interruptor-seccionador sin protección, IEC 60947-3"]), dc=1, cal=40),
    device(780, 78, six(["Aansluitklem", "Terminal", "Anschlussklemme", "borne", "borne"]),
           six(["Aansluitklem zonder schakel- of beveiligingsfunctie, IEC 60947-7-1",
                "Terminal block without switching or protection, IEC 60947-7-1",
                "Anschlussklemme ohne Schalt- oder Schutzfunktion, IEC 60947-7-1",
                "Borne sans fonction de coupure ni de protection, CEI 60947-7-1",
                "Borne sin función de maniobra ni protección, IEC 60947-7-1"]), dc=1, cal=40),
]


def device_lines(d):
    lines = [";==== " + d["names"][1], ""] + [n[:40] for n in d["names"]] + d["longs"]
    tol = d["tol"]
    lines += [";u====", str(d["serial"]), str(d["kind"]), "0", str(d["dc"]), "1",
              ";tr===", str(d["tripclass"]), str(d["inverse"]),
              ";delay====", str(d["show_tsc"]), "0.0", "0",
              ";a====", str(d["fixed"]), str(d["limiting"]), f"{d['k']:.2f}", "0",
              ";adj====", str(d["thermal"]), f"{d['magn']:.1f}", str(d["inst"]), str(d["earth_leak"]),
              ";e====", "0", "0",
              ";tol====", str(tol[0]), str(tol[1]), str(tol[2]),
              ";temp====", str(d["cal"]), "0", DATE,
              ";file====", "-", "-"]
    files = d["files"] or ("-", "-")
    lines += [files[0], files[1]]
    assert len(lines) == 53, (d["serial"], len(lines))
    return lines


def main():
    lines = []
    for c in CABLES:
        lines += cable_lines(c)
    write("List_cabletypes.dat", lines + ["END"])
    lines = []
    for d in DEVICES:
        lines += device_lines(d)
    write("List_protectiontypes.dat", lines + ["END"])
    write("List_cabletypes_obsolete.dat", obsolete([
        (116, ["Cu PVC/PVC 0,6/1 kV (oude reeks)", "Cu PVC/PVC 0.6/1 kV (old range)", "Cu PVC/PVC 0,6/1 kV (alte Reihe)",
               "Cu PVC/PVC 0,6/1 kV (ancienne série)", "Cu PVC/PVC 0,6/1 kV (serie antigua)"],
         ["Cu PVC/PVC meeraderig", "Cu PVC/PVC multi-core", "Cu PVC/PVC mehradrig", "Cu PVC/PVC multiconducteur",
          "Cu PVC/PVC multiconductor"]),
        (126, ["Al XLPE/PVC sectorvormig (oud)", "Al XLPE/PVC sector-shaped (old)", "Al VPE/PVC Sektorleiter (alt)",
               "Al PR/PVC sectoral (ancien)", "Al XLPE/PVC sectorial (antiguo)"],
         ["Al XLPE/PVC meeraderig", "Al XLPE/PVC multi-core", "Al VPE/PVC mehradrig", "Al PR/PVC multiconducteur",
          "Al XLPE/PVC multiconductor"]),
        (199, ["Cu papier/lood (vervallen)", "Cu paper/lead (withdrawn)", "Cu Papier/Blei (zurückgezogen)",
               "Cu papier/plomb (retiré)", "Cu papel/plomo (retirado)"],
         ["-", "-", "-", "-", "-"]),
    ]))
    write("List_protectiontypes_obsolete.dat", obsolete([
        (203, ["Z-automaat (vervallen)", "Z MCB (withdrawn)", "Z LS-Schalter (zurückgezogen)",
               "disjoncteur Z (retiré)", "magnetotérmico Z (retirado)"],
         ["B-automaat", "B MCB", "B LS-Schalter", "disjoncteur B", "magnetotérmico B"]),
        (137, ["Mespatroon gL (oude norm)", "Knife fuse gL (old standard)", "NH-Sicherung gL (alte Norm)",
               "fusible à couteaux gL (ancienne norme)", "fusible de cuchillas gL (norma antigua)"],
         ["Mespatroon gG", "Knife fuse gG", "NH-Sicherung gG", "fusible à couteaux gG", "fusible de cuchillas gG"]),
    ]))


if __name__ == "__main__":
    main()
