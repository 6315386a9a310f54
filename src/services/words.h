#pragma once
// Recurring words in the interface language `taal`: yes and no, not applicable, device names,
// units. A language without the word gives the empty text. `capital` turns a first letter
// a-z into its capital; `plural` gives the plural form.
#include <QString>

namespace velmo::services {

QString ja_nee_naar_tekst(bool value, int width);
QString nvt();
QString bijv();
QString mbt();
QString ipv();
QString nee();
QString nietactief();
// Form 0, 1 or 2 where the language has several (German, French, Spanish).
QString geen(int form);
QString fout();
QString default_();   // "standaard", "default", ...
QString sec();
QString hoofdverdeelkast();
QString wachtopberekening();
// With `connecting_word` the linking word follows: "ingesteld op", "set to".
QString ingesteld(bool connecting_word);
QString parallel();
QString aantal(bool capital);
QString softstarter(bool capital);
QString ster_driehoek(bool capital);
QString frequentieregelaar(bool capital);
QString automaat(bool plural);
QString zekering(bool plural);
QString beveiliging(bool plural);
QString transformator(bool capital);
QString generator(bool capital);
QString afdrukken();   // Dutch in Belgium (land 11): "afprinten"
QString primair();
QString secundair();
QString naar_meervoud();
QString tekst_nog_niet_berekend();

QString automaatzekering(bool fuse, bool plural);
// The subscript two (U+2082) the program puts after a symbol as its index (I₂, CO₂), so that
// copying or searching a report finds the symbol it stands for.
QString sub2();
// Length and temperature units of the unit setting GradenCF_is_C.
QString m_ft_string();
QString Cls_frht_string();

} // namespace velmo::services
