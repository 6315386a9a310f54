#pragma once
// The calculator's sheet: seven chained steps over the saved state of the calculator window,
// evaluated with or without brackets around the second to fourth step, the explanation line
// under it, clearing and shifting. The window shows what the evaluation gives; everything here
// works on the state alone, so a project's sheet is evaluated the same with or without a window.
#include "model/calculator_state.h"

#include <QString>
#include <QStringView>
#include <array>

namespace velmo::engineering {

// Operand fields by position: 0 E_rekenmachine11, 1 E_rekenmachine12, 2..7 E_rekenmachine2..7.
inline constexpr int rekenmachine_operanden = 8;
inline constexpr int rekenmachine_stappen = 7;
QString &operand_veld(model::CalculatorState &state, int position);
// The operator box of step 1..7.
std::int32_t &operator_keuze(model::CalculatorState &state, int step);
// The function and the special-value box under operand field `position`.
std::int32_t &functie_keuze(model::CalculatorState &state, int position);
std::int32_t &symbool_keuze(model::CalculatorState &state, int position);
// The caption under operand field `position` (L_info11, L_info12, L_info2..7) and under the
// result of step 1..7 (L_inforesult1..7).
QString &operand_bijschrift(model::CalculatorState &state, int position);
QString &resultaat_bijschrift(model::CalculatorState &state, int step);

// What the window shows after an evaluation.
struct RekenbladWeergave {
    std::array<QString, rekenmachine_stappen> resultaat;       // result field of step 1..7 (index 0..6)
    std::array<bool, rekenmachine_stappen> resultaat_zichtbaar{};
    std::array<bool, rekenmachine_operanden> operand_zichtbaar{};
    // The brackets: "(" before E_rekenmachine12, ")" after E_rekenmachine2, 3 and 4.
    std::array<bool, 4> haakje_zichtbaar{};
};

// The number of decimals the sheet shows (its decimals box; 2 before one was chosen).
int rekenmachine_decimalen(const model::CalculatorState &state);

// The bracket mode: 1, 2 or 3 after the first ticked bracket box, 0 for none.
int haakjes_modus(const model::CalculatorState &state);

// Evaluates every step as the state gives it. A one-operand operation sets its operand field
// to "10"; the clipboard slots receive the values of the result fields.
RekenbladWeergave do_berekening_rekenmachine(model::CalculatorState &state);

// The explanation line: the text of `key` in the interface language replaces the line unless
// the user typed a note of more than one character there.
void do_info_verwerken(model::CalculatorState &state, QStringView key, const QStringList &arguments = {});
// The line emptied unless the user typed it.
void do_info_schoonmaken(model::CalculatorState &state);

// An empty sheet: "?" in both operands of step 1, add in every step, no captions, no brackets,
// no function or value chosen; the note stays when the user typed it. The number of decimals
// and the angle unit stay.
void rekenmachine_clear_alle_velden(model::CalculatorState &state);
void clear_info_captions(model::CalculatorState &state);

// Every operand and operator one step to the left (the last step empty, multiplying) or to the
// right (the first operand empty, step 1 multiplying); the note is emptied.
void schuif_alles_naar_links(model::CalculatorState &state);
void schuif_alles_naar_rechts(model::CalculatorState &state);

// The bracket menu: mode 1..3 on, or off when it was on; the other modes off.
void haakjes_wisselen(model::CalculatorState &state, int mode);

} // namespace velmo::engineering
