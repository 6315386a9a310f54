#pragma once
// The transformers of the station: the power they must deliver (load, losses, derating and the
// highest allowed load), the standard unit for it, and the resistance and reactance of one unit
// at the low-voltage side from its rating, uk and short-circuit loss.
#include <QString>

#include <optional>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst31;
}

namespace velmo::transformer {

// The loss factor of the installation (harmonics and switchboards; with `met_motoren` also the
// motor cables, converters and motors over the average motor efficiency of the zuded list).
double bereken_verliezen_voor_berekening_trafo(const model::lijst31 &rail, bool met_motoren);

// The sizing factor: over the highest allowed load, with the derating, times the average load
// of the driven machines.
double bereken_trafo_derating_en_max_load(const model::lijst1 &basis, const model::lijst31 &rail);

// The power (kVA) one transformer must deliver for the load of `basis`.
double bereken_benodigd_trafovermogen(const model::lijst1 &basis, const model::lijst31 &rail);

// The rating (kVA) of one unit that `bepaal_transformator_impedantie` takes for the load of
// `basis`, without a message: the typed rating when the program does not choose it; nothing
// when no standard unit is large enough.
std::optional<double> gekozen_trafovermogen(const model::lijst1 &basis, const model::lijst31 &rail);

// The impedance markers of an open circuit for the transformers and their zuded (9.9999E30 Ω).
void zet_trafo_impedanties_op_nul(model::lijst31 &rail);

// Brings `rail`'s transformer data up to date and sets `rail.trafo_R` and `rail.trafo_X` (Ω, one
// unit). Missing data put the impedances to the open-circuit marker with a notice; a required
// power beyond the standard table writes the criterion into `zuded` and sets `stop`.
void bepaal_transformator_impedantie(int module, int context, const QString &origin_text, model::lijst1 &basis,
                                     model::lijst2 &zuded, model::lijst31 &rail, bool altijd_tonen, bool &stop);

} // namespace velmo::transformer
