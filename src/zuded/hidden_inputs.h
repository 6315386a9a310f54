#pragma once
// The inputs the single-zuded window hides take their plain value, so that a calculation never
// depends on a setting the user cannot see. One table says which field, when it counts as hidden
// (display level, kind of load, state of another input) and what it becomes; the same table
// holds the few corrections the window makes on its records (a circuit code it does not offer,
// a type row outside its table). The window applies it before Calculate, after a change of
// display level and after an edit of one panel; a refill of the window only shows.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <span>

namespace velmo::model {
struct DataModel;
struct ProgramState;
} // namespace velmo::model

namespace velmo::zuded {

// The records of the single zuded's place that hidden inputs reset.
struct AfgaandInvoer {
    model::lijst1 &basis;
    model::lijst2 &zuded;
    model::lijst2 &zuded_r2;
    model::lijst5 &schakeling;
    model::lijst5 &schakeling_r2;
    model::lijst5 &voorbev;
    int &fo_zijde;            // the circuit split at its converter: 0 no, 1 supply side, 2 motor side
    bool &voorbev_meetellen;  // the upstream zuded counts in the short-circuit length

    static AfgaandInvoer van(model::DataModel &m, model::ProgramState &ps);
};

// A copy of those records, for what a window shows without writing the project's records.
struct AfgaandInvoerKopie {
    model::lijst1 basis;
    model::lijst2 zuded, zuded_r2;
    model::lijst5 schakeling, schakeling_r2, voorbev;
    int fo_zijde = 0;
    bool voorbev_meetellen = false;

    static AfgaandInvoerKopie van(const model::DataModel &m, const model::ProgramState &ps);
    AfgaandInvoer invoer();
};

// The window's panels, in the order the rules apply: a later panel reads what the earlier ones
// left.
enum class Paneel { basis, konstruktie, ligging, parameters, beveiliging, voorbeveiliging, voeding };

struct VerborgenInvoerStand {
    AfgaandInvoer r;
    const model::ProgramState &ps;
    int niveau;   // display level 0, 1 or 2
    bool m1;      // from level 1
    bool m2;      // at level 2
    bool schrijft; // the project's records: messages are shown and corrections the user is told of made
};

struct VerborgenInvoerRegel {
    Paneel paneel;
    const char *veld;                                  // the record field (or fields) it sets
    bool (*geldt)(const VerborgenInvoerStand &);       // hidden, or the correction applies
    void (*zet)(VerborgenInvoerStand &);               // the plain value
    bool einde_paneel = false;                         // when it applies, the panel's later rules do not
};

std::span<const VerborgenInvoerRegel> verborgen_invoer_regels();

// The Milliken conductor is offered above 50/60 Hz and for a zuded whose largest size reaches
// the first Milliken size; the window shows its box (at level 2) on the same condition.
bool milliken_aangeboden(const model::lijst1 &basis, const model::lijst2 &zuded, const model::ProgramState &ps);

struct VerborgenInvoerBereik {
    Paneel vanaf = Paneel::basis;
    Paneel tot = Paneel::voeding;  // inclusive
};

// Applies the rules of the panels in `bereik`, in table order. `schrijft`: the records are the
// project's (messages shown); otherwise a copy for display, quietly. A list row handed over as
// the list sized it (`model::SupplyKind::list_board`) keeps its inputs: of the rules only those that put a type
// row outside its table right apply.
void pas_verborgen_invoer_toe(AfgaandInvoer r, const model::ProgramState &ps, VerborgenInvoerBereik bereik, bool schrijft);

// Every rule on the project's records, at the stored display level.
void pas_verborgen_invoer_toe();
// One panel's rules on the project's records (after an edit that concerns that panel).
void pas_verborgen_invoer_toe(Paneel paneel);
// Every rule on the project's records at the simplest display level, whatever level is stored:
// a New's records as a first start gives them (a first start shows that level), so that a New
// at all options does not start from other values than the first start did.
void pas_verborgen_invoer_van_eerste_start_toe();

// The project's records with the rules up to `tot` applied to a copy: what a panel shows.
AfgaandInvoerKopie getoonde_invoer(Paneel tot);

} // namespace velmo::zuded
