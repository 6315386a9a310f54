#pragma once
// Guards in front of the formulas and the calculation drivers: each corrects an unusable value
// in place to a safe default and tells the user.
#include <QString>
#include <QStringView>

#include "model/supply_choice.h"

namespace velmo::model {
struct lijst1;
}

namespace velmo::engineering {

// The tolerance in A with which a current still fits a protection device rating.
double marge_zekeringkeuze(double stroom, bool is_zekering_trafo);

// A voltage of 0 V or less would divide by zero: it becomes the default low voltage of the
// settings ("Voltage_LS"), or 400 V when that cannot be read. The texts say what was being done.
void check_spanning_delen_door_nul(int error_number, int message_number, int &unet, const QString &nl,
                                   const QString &en, const QString &de);
// The same with the subject as a text row of the catalogue.
void check_spanning_delen_door_nul(int error_number, int message_number, int &unet, QStringView subject_key);

// A power factor below 0.01 or above 1 becomes 0.85 (false). A power factor of exactly 1 (a
// resistive load) stands.
bool check_arbeidsfactor(int module, int context, double &cosphi, int message_number);
// The message check_arbeidsfactor gives `cosphi` (with `message_number` when not 0), in
// `language`; empty where it takes the value. A window refuses such a number where it is typed.
QString arbeidsfactor_melding(double cosphi, int message_number, int language);

// The supply short-circuit strengths given in kA: too small or too large values become the
// default, a minimum above the maximum becomes the maximum, and a circuit fed by the
// transformer module takes its supply from there. False when anything was corrected.
bool check_instelling_kortsluitvermogen(int module, int context, const QString &origin_text, int message_number,
                                        model::lijst1 &basis);

// The supply choice a calculation type needs; a different one is reported (when `check` is
// set) and replaced.
void check_keuze_kortsluitsterkte_voeding_per_berekeningstype(int module, int context, const QString &origin_text,
                                                              model::SupplyKind wanted, model::lijst1 &basis, bool check,
                                                              int message_number);

// The name of a supply kind in messages, with its quotation marks.
QString keuze_kortsluitvermogen_tekst(model::SupplyKind keuze, int taal);

// Whether the calculation `module` can calculate on the supply kind `basis` holds: a kind written
// for another calculation's own places, a list row's board without the list's path and the
// station's source while not coupled to it are refused with an error (false), never taken as a
// source of no impedance.
bool check_voeding_berekenbaar(int module, int context, const QString &origin_text, const model::lijst1 &basis);

// A medium voltage outside 100 V .. 500 kV becomes 10 kV.
void check_HS_spanning_primair(int &unet);

// A speed no induction motor runs at becomes 1500 rpm (50 Hz) or 1800 rpm (other frequencies).
void check_toerental_is_mogelijk(int &rpm, int freq);

bool check_parameternummer(int nummer, const QString &tag);

} // namespace velmo::engineering
