#pragma once
// Editing one part of the station (the medium-voltage zuded, the transformer zuded, a
// generator's zuded or the sub-distribution zuded) in the parameter-set form: the part's five
// records and undo history go into the form, the form is shown modally and, unless cancelled,
// both come back to the part. The one-line diagram's pictures open the form this way, each
// showing only the sections it stands for.
#include "model/undo_history.h"

#include <QString>
#include <QStringList>

namespace velmo::transformer {

class Tvelmou3_form;

// The form's sections a picture can leave out while it edits.
enum ParamsetSection : unsigned {
    sectie_konstruktie = 1,
    sectie_ligging = 2,
    sectie_params = 4,
    sectie_schakeling = 8,
    sectie_basis = 16,
    sectie_imexport = 32,
};

struct ParamsetEdit {
    model::FormPlace place;
    int code = 32;        // the kind of circuit: 31 medium voltage, 32 transformer, 33 generator, 35 sub-distribution
    QString caption;      // the form's title
    QString heading;      // `L_gnummer`
    unsigned hidden = 0;  // sections left out
};

// The records of each part as the form takes them.
model::FormPlace ms_place();
model::FormPlace trafo_place();
model::FormPlace generator_place(int generator);
model::FormPlace gensub_place();

// Runs the protocol; true when the user closed the form with OK and the part took the edits.
// Nothing happens while the form is already open.
bool edit_station_paramset(const ParamsetEdit &edit);

// The catalogue text of `key` in the current language.
QString u31_tekst(const char *key, const QStringList &arguments = {});

// The three parts' routines: each runs the protocol and then brings the window and the rest of
// the station in line with the stored set. True when the set was stored.
// The medium-voltage set, always with its own caption and heading.
bool doe_B_edit_MS_paramsetClick(Tvelmou3_form &window, unsigned hidden);
// The transformer set (code 32) or the sub-distribution set (code 35) under `heading`.
bool doe_B_edit_trafo_paramsetClick(Tvelmou3_form &window, int code, const QString &heading, unsigned hidden);
// Generator g's set (1..6); with `alle` the stored set also goes to every other slot. `kop` is
// the catalogue key of the form's heading, which takes the kind of slot and its number.
bool doe_B_edit_Generator_paramset(Tvelmou3_form &window, bool alle, int g, const char *kop, unsigned hidden);

// A part whose short-circuit calculation is off cannot be anybody's supply: when one is, every
// coupling ends (with a message when there was one) and every part's calculation goes off.
void check_doeGeenKortsluitberekening_versus_trafomodule_verbonden(Tvelmou3_form &window);

// The three parameter-set buttons of the window.
void B_edit_MS_paramsetClick(Tvelmou3_form &window);
void B_edit_trafo_paramsetClick(Tvelmou3_form &window);
void B_edit_Generator_paramsetClick(Tvelmou3_form &window);

// The click commands of the one-line diagram's pictures and labels.
void install_diagram_clicks(Tvelmou3_form &form);

} // namespace velmo::transformer
