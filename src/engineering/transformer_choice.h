#pragma once
// Transformers of the supply: the choice of a standard transformer from the tables of the data
// folder, the impedance of a step-up transformer at the circuit side, and two efficiency
// estimates (frequency converter, transformer); and the contact resistance of a zuded's
// connections.
#include "engineering/message_origin.h"
#include "model/circuit_records_fwd.h"
#include <QString>
#include <array>
#include <optional>

namespace velmo::model {
struct lijst31;
}

namespace velmo::engineering {

struct GekozenTrafo {
    double kVA = 0;  // also read on entry (a step-up above 4000 kVA always uses the oil table)
    double nullastverlies = 0;
    double kortsluitverlies = 0;
    double uk = 0;
    double inrush = 0;
    std::array<int, 4> overig{};
};

// Chooses the standard transformer for `benodigd_kVA` from the table of `type_trafo`
// (1 oil-filled, else cast resin), `hoger` sizes higher. A requirement beyond the table is
// told to the user and sets `te_groot`. Returns false (after the file message) when the table
// cannot be read; the outputs are then unchanged. The feeding voltage does not change the
// choice: the table's sizes and uk hold for every medium voltage it covers.
bool selekteer_trafo(const engineering::Origin &origin, double voeding_V, double benodigd_kVA,
                     int hoger, GekozenTrafo &trafo, int type_trafo, bool is_stepup, bool &te_groot);

// The station's loss factor of the installation (harmonics and switchboards; with
// `met_motoren` also the motor cables, converters and motors over the average motor efficiency
// of the zuded list): what the station adds to its power when it sizes its transformers.
double station_verliesfactor(const model::lijst31 &rail, bool met_motoren);
// The station's several losses together, in per cent over its load: every loss factor it sizes
// its transformers with (harmonics, switchboards, motor cables, converters with their motors),
// the average motor efficiency aside, which the window and report state on their own.
double station_diverse_verliezen_procent(const model::lijst31 &rail);

// The rating (kVA) `selekteer_trafo` chooses for a station transformer, without a message:
// nothing when the table cannot be read or holds no unit large enough.
std::optional<double> standaard_trafovermogen(double benodigd_kVA, int hoger, int type_trafo);

// R_stepup and X_stepup of the device's step-up transformer at the circuit side, from the
// tables or from the entered uk and loss; entered R and X stay. `fout` is set when the data give
// a resistance above the impedance (X is then taken equal to R).
void berekenen_impedantie_stepup(const engineering::Origin &origin, const model::lijst1 &basis,
                                 model::lijst5 &schakeling, bool &fout);

double bereken_kontaktweerstand(int module, int context, const QString &origin_text, const model::lijst2 &zuded);
// The same for `zuded` at size `doorsnedenr` with `parallel` conductors in parallel (a size the
// sizing tries, before the record holds it).
double bereken_kontaktweerstand(const model::lijst2 &zuded, int doorsnedenr, int parallel);

double Freq_omv_rendement(double kw, double kw_nominaal);
double transformator_rendement(double kva, double kva_nominaal, bool extra_reductie);

} // namespace velmo::engineering
