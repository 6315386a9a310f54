#pragma once
// The fire and smoke class (CPR) of a zuded: the class each country's building rules ask for,
// worked out from the answers stored in the zuded's `brandklassen` record, with the colour of
// its letter. Plain functions: the country dialogs show what they return, the zuded window
// shows the class beside its class box and the reports print it.
#include <QString>
#include <QStringList>

#include <array>

namespace velmo::model {
struct lijst2;
struct lijst210;
}

namespace velmo::engineering {

// Country codes of `brandklassen.land` that have rules of their own.
inline constexpr int cpr_nl = 0;
inline constexpr int cpr_en = 1;
inline constexpr int cpr_de = 2;
inline constexpr int cpr_fr = 3;
inline constexpr int cpr_es = 4;
inline constexpr int cpr_be = 11;
inline constexpr int cpr_at = 22;
inline constexpr int cpr_us = 99;

// Class colours, Windows colour values ($00BBGGRR).
inline constexpr int cpr_rood = 255;
inline constexpr int cpr_oranje = 33023;
inline constexpr int cpr_geel = 65535;
inline constexpr int cpr_groen = 2747695;
inline constexpr int cpr_groen_nl = 1234967;
inline constexpr int cpr_creme = 15793151;

// The exclusive answer groups of the German, Austrian and French dialogs, in this order:
// building class (ERP category), special building, further assignment.
using CprZichtbaar = std::array<bool, 3>;

// What a rule gives: the class text it returns, what its dialog's result box shows, the box
// colour and which of the exclusive groups the dialog shows.
struct Brandklasse {
    QString klasse;
    QString vak_tekst;
    int kleur = cpr_creme;
    CprZichtbaar zichtbaar{true, true, true};
};

// The answer lists of the dialogs, by list name ("NL.RG_Gebruiksfunctie", "NEN.RG_gebruikers",
// "DE.RG_Sonderbauten", ...). The risk-graph lists are worded in Dutch, English and German
// (another language reads English); every other list keeps its own language.
QStringList cpr_antwoorden(const QString &list, int language);
int cpr_antwoorden_aantal(const QString &list);
// The item `index` of a list, or an empty text outside it.
QString cpr_antwoord(const QString &list, int index, int language);

// The Dutch exemption of a record as a short word ("ja omdat <10%"), or the exemption's answer
// where it has none; empty outside the list.
QString cpr_vrijstelling_woord(int vrijgesteld);

// The rules. Each corrects out-of-range answers in the record it is given, as its country
// does; `language` is the caller's and never changes the class text. The German and Austrian
// rules keep the groups' visibility of `before` when exactly two groups are answered.
Brandklasse bereken_brand_en_rookklasse_NL(model::lijst210 &r, int language);
Brandklasse bereken_brand_en_rookklasse_NEN8012(model::lijst210 &r, int language);
Brandklasse bereken_brand_en_rookklasse_FR(model::lijst210 &r, int language);
Brandklasse bereken_brand_en_rookklasse_BE(model::lijst210 &r, int language);
Brandklasse bereken_brand_en_rookklasse_EN(model::lijst210 &r, int language);
Brandklasse bereken_brand_en_rookklasse_DE(model::lijst210 &r, int language,
                                           const CprZichtbaar &before = {true, true, true});
Brandklasse bereken_brand_en_rookklasse_AT(model::lijst210 &r, int language,
                                           const CprZichtbaar &before = {true, true, true});

// The rule of the record's own country on a copy; false for a country without rules.
bool cpr_regel_van_land(const model::lijst210 &r, int language, Brandklasse &result);

// The class of a classification for the reports: the class set by the user, else that of the
// country's rule, else empty. The record is never changed.
QString bereken_brand_en_rookklasse_algemeen(const model::lijst210 &r, int language);

// The class and colour a zuded window shows for a derived class (the set class is the window's
// own); for a country without rules both outputs keep what the caller put in them.
void CPR_berekening_naar_form(QString &text, int &colour, const model::lijst210 &r, int language);

// The stored-answer checks: an answer beyond its list becomes the list's last item.
void controleren_keuze_tegen_de_RadioGroups_NL(model::lijst2 &zuded);
void controleren_keuze_tegen_de_RadioGroups_FR(model::lijst2 &zuded);
void controleren_keuze_tegen_de_RadioGroups_BE(model::lijst2 &zuded);
void controleren_keuze_tegen_de_RadioGroups_EN(model::lijst2 &zuded);
void controleren_keuze_tegen_de_RadioGroups_DE(model::lijst2 &zuded);
void controleren_keuze_tegen_de_RadioGroups_AT(model::lijst2 &zuded);
// The Dutch answers (which no other country shares) and those of the record's own country.
// The countries share their building-class fields, so the check of another country would
// cut a valid answer of the stored one.
void controleren_keuze_tegen_de_RadioGroups_alle_landen(model::lijst2 &zuded);

} // namespace velmo::engineering
