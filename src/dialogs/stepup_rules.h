#pragma once
// The rules of the step-up (or isolation) transformer between a circuit's supply and the
// circuit: its voltage ratio from the two voltages and phase counts, the checks of the typed
// impedance data, and how losses and impedances are shown (W or kW, Ω or mΩ).
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::model {
struct lijst510;
}

namespace velmo::dialogs {

inline constexpr double stepup_wortel3 = 1.73205080756888;

// Ratio of the primary to the secondary phase voltage: 1 for an isolation transformer; a
// three-phase side's line voltage counts by its phase voltage (÷ √3) against a single-phase side.
double stepup_overzet(bool isolation, double primary_V, double secondary_V, bool primary_3, bool secondary_3);

// The message of the first typed impedance value out of its range (uk 1..40 %, loss 1 W..1 MW,
// entered R and X not both zero); none when the data can be used. A message key of the catalogue
// with its arguments.
struct StepupFout {
    QString key;
    QStringList arguments;
};
std::optional<StepupFout> stepup_invoerfout(const model::lijst510 &stepup);

// A value as the dialog shows it with its unit: losses from 7999 W on in kW, impedances below
// 0.09 Ω in mΩ. `factor` turns a typed value in that unit back into W or Ω.
struct ShownValue {
    double value;
    QString unit;
    double factor;
};
ShownValue verlies_getoond(double watt);
ShownValue impedantie_getoond(double r_ohm, double ohm);

} // namespace velmo::dialogs
