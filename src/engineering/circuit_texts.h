#pragma once
// Value texts of the circuit side in the interface language: the supply voltage and its level,
// the starting method or load kind, the final-circuit setting, the UPS and transformer kinds,
// the arc-flash installation part, temperatures in °C or °F and the parameter-set list items;
// and the guard against a divisor of zero.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::engineering {

// "Voltage (phase-phase)" or "Voltage (phase-neutral)".
QString captionspanning_op_form(const model::lijst1 &base);
// 3x400, 3x400 V, 3x400 [VAC], 1x230 [V]: the phase-count prefix for AC only; with
// `single_phase` a single-phase AC circuit shows its phase-to-neutral voltage.
QString maak_string_van_spanning_ivm_3of1_fase(const model::lijst1 &base, int phases, bool single_phase,
                                               bool with_v, bool with_acdc, bool brackets);
// 3x400 VAC, 1x230 VAC, 3x10.0 kVAC; DC always 1x: 1x110 VDC.
QString maak_string_van_spanning(const model::lijst1 &base);
// Low voltage up to 1001 V; above it medium or high voltage by the medium-voltage network.
QString spanning_naar_text(int volt, bool upper_case, bool abbreviated);

QString maak_string_van_aanloop_circuit(const model::lijst5 &device, bool contactor_note);
QString is_eindgroep_naar_text(int code, bool long_form);
// A parameter set that leaves the final circuit to each row's load and rating.
QString eindgroep_naar_belasting_text();
QString ups_soort_naar_tekst(int kind);
// Language by argument: 0 Dutch, 1 English, 2 German.
QString maak_string_van_vlambooginstallatiedeel_naar_tekst(int part, int language);
QString transformatortype_naar_tekst(int kind);

// The device type's calibration temperature and the cabinet temperature as value and unit
// texts in the temperature unit of the settings.
void maak_strings_van_calibratietemperatuur_en_CtoF(const model::lijst5 &device, QString &value, QString &unit,
                                                    int width);
void maak_strings_van_kasttemperatuur_en_CtoF(const model::lijst5 &device, QString &value, QString &unit,
                                              int width);

// "7)   Pumps" or "12)  [Pumps]" for parameter set 1..2000.
QString samenstellen_cbboxitem_tabel_paramsets_omschr(int set, bool brackets);

// A value below 0.0001 is replaced by `replacement`, with an error message naming the error
// numbers and the explanation.
void check_double_delen_door_nul(int error1, int error2, double &value, double replacement, const QString &dutch,
                                 const QString &english, const QString &german);

} // namespace velmo::engineering
