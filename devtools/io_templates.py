#!/usr/bin/env python3
# Writes the I/O templates IO-typicals_NL.txt, IO-typicals_EN.txt and IO-typicals_DE.txt of the
# general data folder (Windows-1252, CRLF): the signals of each load type on the control system.
# signals per load type: code per language, title per language, groups DI, DO, AI, AO as (en, nl, de)
S = {
 'run': ("Running feedback", "Terugmelding in bedrijf", "Rückmeldung Betrieb"),
 'trip': ("Overload tripped", "Thermisch uitgevallen", "Überlast ausgelöst"),
 'remote': ("Remote selected", "Afstandsbediening gekozen", "Fernbedienung gewählt"),
 'start': ("Start command", "Startcommando", "Startbefehl"),
 'run1': ("Running speed 1", "In bedrijf toerental 1", "Betrieb Drehzahl 1"),
 'run2': ("Running speed 2", "In bedrijf toerental 2", "Betrieb Drehzahl 2"),
 'start1': ("Start speed 1", "Start toerental 1", "Start Drehzahl 1"),
 'start2': ("Start speed 2", "Start toerental 2", "Start Drehzahl 2"),
 'runf': ("Running forward", "In bedrijf vooruit", "Betrieb vorwärts"),
 'runr': ("Running reverse", "In bedrijf achteruit", "Betrieb rückwärts"),
 'startf': ("Start forward", "Start vooruit", "Start vorwärts"),
 'startr': ("Start reverse", "Start achteruit", "Start rückwärts"),
 'opened': ("Open end position", "Eindstand open", "Endlage offen"),
 'closed': ("Closed end position", "Eindstand dicht", "Endlage geschlossen"),
 'torque': ("Torque switch tripped", "Koppelschakelaar uitgevallen", "Drehmomentschalter ausgelöst"),
 'actfault': ("Actuator fault", "Storing aandrijving", "Störung Antrieb"),
 'open': ("Open command", "Commando open", "Befehl öffnen"),
 'close': ("Close command", "Commando dicht", "Befehl schließen"),
 'solenoid': ("Energise solenoid", "Bekrachtig magneetventiel", "Magnetventil ansteuern"),
 'ssfault': ("Soft starter fault", "Storing softstarter", "Störung Softstarter"),
 'fcfault': ("Converter fault", "Storing frequentieomvormer", "Störung Umrichter"),
 'ready': ("Converter ready", "Frequentieomvormer gereed", "Umrichter bereit"),
 'speed': ("Speed feedback", "Terugmelding toerental", "Rückmeldung Drehzahl"),
 'current': ("Motor current", "Motorstroom", "Motorstrom"),
 'setpoint': ("Speed setpoint", "Toerental setpoint", "Drehzahl Sollwert"),
 'brk': ("Feeder breaker closed", "Voedingsschakelaar in", "Einspeiseschalter ein"),
 'brktrip': ("Feeder breaker tripped", "Voedingsschakelaar uitgevallen", "Einspeiseschalter ausgelöst"),
 'inv_run': ("Inverter in operation", "Omvormer in bedrijf", "Wechselrichter in Betrieb"),
 'inv_fault': ("Inverter fault", "Storing omvormer", "Störung Wechselrichter"),
 'power': ("Active power", "Werkelijk vermogen", "Wirkleistung"),
 'gen_run': ("Generator running", "Generator in bedrijf", "Generator in Betrieb"),
 'gen_fault': ("Generator fault", "Storing generator", "Störung Generator"),
 'gen_start': ("Start generator", "Start generator", "Generator starten"),
 'ups_batt': ("UPS on battery", "UPS op accu", "USV auf Batterie"),
 'ups_fault': ("UPS fault", "Storing UPS", "Störung USV"),
 'charge': ("Battery charge", "Lading accu", "Ladung Batterie"),
 'temp': ("Transformer temperature alarm", "Alarm temperatuur trafo", "Alarm Temperatur Transformator"),
 'switch': ("Field switch", "Veldschakelaar", "Feldschalter"),
 'relay': ("Field relay command", "Commando veldrelais", "Befehl Feldrelais"),
 'value': ("Measured value", "Meetwaarde", "Messwert"),
 'ifault': ("Instrument fault", "Storing instrument", "Störung Instrument"),
 'afault': ("Analyser fault", "Storing analyser", "Störung Analysator"),
 'di': ("Digital input", "Digitale ingang", "Digitaler Eingang"),
 'do': ("Digital output", "Digitale uitgang", "Digitaler Ausgang"),
 'ai': ("Analogue input", "Analoge ingang", "Analoger Eingang"),
 'ao': ("Analogue output", "Analoge uitgang", "Analoger Ausgang"),
}
motor = (['run','trip','remote'], ['start'], [], [])
fc = (['run','fcfault','ready','remote'], ['start'], ['speed','current'], ['setpoint'])
# number: (codes nl, en, de), title (en, nl, de), groups
T = [
 (10, ("DOL","DOL","DOL"), ("Direct on line motor","Direct aangedreven motor","Motor mit Direktanlauf"), motor),
 (11, ("D2S","D2S","D2S"), ("Two-speed motor","Tweetoerenmotor","Motor mit zwei Drehzahlen"), (['run1','run2','trip','remote'], ['start1','start2'], [], [])),
 (12, ("REV","REV","REV"), ("Reversing motor","Motor met omkeerbare draairichting","Motor mit Drehrichtungsumkehr"), (['runf','runr','trip','remote'], ['startf','startr'], [], [])),
 (13, ("SR","SR","SR"), ("Slip-ring motor","Sleepringmotor","Schleifringläufermotor"), motor),
 (15, ("A1","V1","S1"), ("Motor valve, separate end contacts","Motorafsluiter, aparte eindcontacten","Motorventil, separate Endschalter"), (['opened','closed','torque','remote'], ['open','close'], [], [])),
 (16, ("A2","V2","S2"), ("Motor valve, compact","Motorafsluiter, compact","Motorventil, integriert"), (['opened','closed','actfault'], ['open','close'], [], [])),
 (17, ("A3","V3","S3"), ("Solenoid valve with end contacts","Magneetventiel met eindcontacten","Magnetventil mit Endschaltern"), (['opened','closed'], ['solenoid'], [], [])),
 (18, ("A4","V4","S4"), ("Solenoid valve","Magneetventiel","Magnetventil"), ([], ['solenoid'], [], [])),
 (20, ("SD","SD","SD"), ("Star-delta motor","Ster-driehoek motor","Motor mit Stern-Dreieck Anlauf"), motor),
 (30, ("SS","SS","SS"), ("Soft starter motor","Motor met softstarter","Motor mit Softstarter"), (['run','ssfault','remote'], ['start'], [], [])),
 (34, ("SS4","SS4","SS4"), ("Feeder to a soft starter","Voeding naar softstarter","Einspeisung Softstarter"), (['brk'], [], [], [])),
 (35, ("SS5","SS5","SS5"), ("Motor on a shared soft starter","Motor op gedeelde softstarter","Motor an gemeinsamem Softstarter"), (['run','ssfault','remote'], ['start'], [], [])),
 (40, ("FO","FC","FU"), ("Converter driven motor","Motor met frequentieomvormer","Motor mit Umrichter"), fc),
 (41, ("FO1","FC1","FU1"), ("Converter next to the switchboard","Frequentieomvormer naast de kast","Umrichter neben dem Verteiler"), fc),
 (42, ("FO2","FC2","FU2"), ("Converter at the motor","Frequentieomvormer bij de motor","Umrichter beim Antrieb"), fc),
 (43, ("FO3","FC3","FU3"), ("12-pulse converter","12-pulsige frequentieomvormer","Umrichter 12-pulsig"), fc),
 (44, ("FO4","FC4","FU4"), ("Feeder to a converter","Voeding naar frequentieomvormer","Einspeisung Umrichter"), (['brk'], [], [], [])),
 (45, ("FO5","FC5","FU5"), ("Motor on a shared converter","Motor op gedeelde frequentieomvormer","Motor an gemeinsamem Umrichter"), fc),
 (51, ("V","F","E"), ("Supply","Voeding","Einspeisung"), (['brk','brktrip'], [], [], [])),
 (53, ("X","X","X"), ("Switchable feeder","Schakelbare voeding","Schaltbare Einspeisung"), (['brk'], [], [], [])),
 (54, ("L","L","L"), ("Feeder with inrush current","Voeding met inschakelstroom","Einspeisung mit Einschaltstrom"), (['brk'], [], [], [])),
 (60, ("PV","PV","PV"), ("Solar inverter","PV omvormer","PV Wechselrichter"), (['inv_run','inv_fault'], [], ['power'], [])),
 (62, ("G","G","G"), ("Generator","Generator","Generator"), (['gen_run','gen_fault','brk'], ['gen_start'], ['power'], [])),
 (65, ("UPS","UPS","UPS"), ("UPS","UPS","USV"), (['ups_batt','ups_fault'], [], ['charge'], [])),
 (71, ("T","T","T"), ("Feeder with transformer","Voeding met transformator","Einspeisung mit Transformator"), (['brk','temp'], [], [], [])),
 (74, ("T4","T4","T4"), ("Feeder to a shared transformer","Voeding naar gedeelde transformator","Einspeisung gemeinsamer Transformator"), (['brk','temp'], [], [], [])),
 (75, ("T5","T5","T5"), ("Feeder behind a shared transformer","Voeding achter gedeelde transformator","Einspeisung hinter gemeinsamem Transformator"), (['brk'], [], [], [])),
 (110, ("ID","ID","ID"), ("Digital field switch","Discreet veldschakelend instrument","Schalter Feld"), (['switch'], [], [], [])),
 (111, ("ID-","ID-","ID-"), ("Digital field contact","Discreet veldschakelcontact","Schaltkontakt Feld"), (['switch'], [], [], [])),
 (115, ("AD","ED","AD"), ("Digital actuator, field relay","Discrete actuator, veldrelais","Aktor digital, Feldrelais"), ([], ['relay'], [], [])),
 (116, ("AD-","ED-","AD-"), ("Digital actuator, field relay only","Discrete actuator, alleen veldrelais","Aktor digital, nur Feldrelais"), ([], ['relay'], [], [])),
 (120, ("I2","I2","I2"), ("Analogue 2-wire instrument","Analoog 2-draads instrument","Instrument analog Zweidraht"), ([], [], ['value'], [])),
 (121, ("IA","IA","IA"), ("Analogue instrument with alarm","Analoog instrument met storing","Instrument analog mit Störung"), (['ifault'], [], ['value'], [])),
 (122, ("IA-","IA-","IA-"), ("Analogue signal with alarm","Analoog signaal met storing","Signal analog mit Störung"), (['ifault'], [], ['value'], [])),
 (123, ("IAA","IAA","IAA"), ("Analyser with alarm","Analyser met storing","Analysator mit Störung"), (['afault'], [], ['value'], [])),
 (130, ("DI","DI","DE"), ("Digital input","Digitale ingang","Digitaler Eingang"), (['di'], [], [], [])),
 (131, ("DO","DO","DA"), ("Digital output","Digitale uitgang","Digitaler Ausgang"), ([], ['do'], [], [])),
 (132, ("AI","AI","AE"), ("Analogue input","Analoge ingang","Analoger Eingang"), ([], [], ['ai'], [])),
 (133, ("AO","AO","AA"), ("Analogue output","Analoge uitgang","Analoger Ausgang"), ([], [], [], ['ao'])),
 (140, ("DI-","DI-","DE-"), ("Digital input, no zuded","Digitale ingang, geen velmo","Digitaler Eingang, kein Velmo"), (['di'], [], [], [])),
 (141, ("DO-","DO-","DA-"), ("Digital output, no zuded","Digitale uitgang, geen velmo","Digitaler Ausgang, kein Velmo"), ([], ['do'], [], [])),
 (142, ("AI-","AI-","AE-"), ("Analogue input, no zuded","Analoge ingang, geen velmo","Analoger Eingang, kein Velmo"), ([], [], ['ai'], [])),
 (143, ("AO-","AO-","AA-"), ("Analogue output, no zuded","Analoge uitgang, geen velmo","Analoger Ausgang, kein Velmo"), ([], [], [], ['ao'])),
]
HEAD = {
 'NL': ["I/O template van de velmolijst: de signalen per typical op het besturingssysteem.",
        "Per typical: de code, een titelregel, dan de DI, DO, AI en AO signalen,",
        "elke groep afgesloten met een regel die met @ begint. END sluit het bestand af.",
        "Een signaalnaam is ten hoogste 30 tekens, een groep ten hoogste 20 signalen.",
        "Pas de signalen aan uw project aan; de eerste regel is het versienummer.",
        "-----------------------------------------------------------------------------"],
 'EN': ["I/O template of the zuded list: the signals of each typical on the control system.",
        "Per typical: its code, a title line, then the DI, DO, AI and AO signals,",
        "each group ended by a line starting with @. END ends the file.",
        "A signal name holds at most 30 characters, a group at most 20 signals.",
        "Adjust the signals to your project; the first line is the version number.",
        "-----------------------------------------------------------------------------"],
 'DE': ["I/O Template der Velmoliste: die Signale jedes Typicals am Leitsystem.",
        "Je Typical: sein Kode, eine Titelzeile, dann die DI, DO, AI und AO Signale,",
        "jede Gruppe beendet mit einer Zeile, die mit @ beginnt. END beendet die Datei.",
        "Ein Signalname hat höchstens 30 Zeichen, eine Gruppe höchstens 20 Signale.",
        "Passen Sie die Signale Ihrem Projekt an; die erste Zeile ist die Versionsnummer.",
        "-----------------------------------------------------------------------------"],
}
GROUP = {'NL': ["@ einde DI", "@ einde DO", "@ einde AI", "@ einde AO"],
         'EN': ["@ end of DI", "@ end of DO", "@ end of AI", "@ end of AO"],
         'DE': ["@ Ende DE", "@ Ende DA", "@ Ende AE", "@ Ende AA"]}
import sys
out = sys.argv[1]
for lang, li, ti in (('NL',0,1),('EN',1,0),('DE',2,2)):
    lines = ["761"] + HEAD[lang]
    for bi, (nr, codes, titles, groups) in enumerate(T):
        lines.append(codes[li])
        lines.append(titles[ti])
        for g in range(4):
            for s in groups[g]:
                name = S[s][ti]
                assert len(name) <= 30, name
                lines.append(name)
            last = bi == len(T) - 1 and g == 3
            lines.append("END" if last else GROUP[lang][g])
    with open(f"{out}/IO-typicals_{lang}.txt", "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
