#pragma once
// The origin line of a message raised inside a shared procedure: which window, which part of
// its calculation, and the caller's own text (a tag, a row name).
#include "model/origin.h"

#include <QString>

namespace velmo::engineering {

// What the composition reads of the coupling to the transformer module.
struct OriginCoupling {
    bool trafomodule_verbonden_afgaand = false;  // the transformer module feeds the single zuded
    bool trafomodule_verbonden_een = false;      // ... feeds the single zuded, the trunk or the network
    int stamvelmo_volgnr = 0;                    // sub-trunk shown in the trunk window
};

// Where a message raised inside a shared procedure comes from (`model/origin.h`).
using Origin = model::Origin;

// The origin line a message shows, composed from an `Origin`.
struct OriginLine {
    QString text;
    QString search_word;  // set for a list-table row (module 5, context 52, with a text)
};

// The composition for a given language and coupling state.
OriginLine compose_origin(const Origin &origin, int taal, const OriginCoupling &coupling);

// The origin text for the current language and coupling; for a list-table row it also makes
// the row's text the search word of the list window's find command.
QString maak_string_vanafmodule(int module, int context, const QString &text);
// The two halves of it, for a caller that names the origin only in the messages it may give:
// the search word set where the origin would have been composed, the text when a message is
// given.
void zet_zoekwoord_vanafmodule(const Origin &origin);
QString vanafmodule_tekst(const Origin &origin);

// The name of a calculation window, for messages that name the window itself.
void modulenr_naar_tekst(int module, QString &text);
QString modulenr_naar_tekst(int module, int taal);

} // namespace velmo::engineering
