#pragma once
// The fixed choice lists of the single-zuded window and its trilingual captions.
#include <QString>
#include <QStringList>

namespace velmo::zuded {

class Tvelmou1_form;

// The fixed items of the window's choice boxes (type lists included), then worded in the
// interface language by vertaal_keuzelijsten.
void vul_vaste_keuzelijsten(Tvelmou1_form &form);

// The choices of a zuded's screen (by list position, see omzetten_CbB_afscherming_naar_afgeschermd)
// and of its neutral (the position is the code: 4 a third of the phase cross-section, 5 a
// neutral of fixed size), in the interface language, shared with the extra supply cables dialog.
QStringList afscherming_keuzes();
QStringList nul_keuzes();

// Puts the words of the interface language on the fixed lists' items, position by position,
// keeping every box's chosen item; positions the language's list table does not name keep
// their text. Called after each language run, before the window is refilled.
void vertaal_keuzelijsten(Tvelmou1_form &form);

// The word of item `position` of the fixed list `control` in the interface language; null
// where the language's list table does not name it.
QString lijstwoord(const QString &control, int position);

// The zuded and protection type lists, by table row, from the tables of the current project.
void vul_typelijsten(Tvelmou1_form &form);

// The text of a text row of the message catalogue in the interface language, placeholders filled
// in; null for a language the row has no text in, whose captions the window leaves as they are.
QString kies_tekst(QStringView key, const QStringList &arguments = {});

} // namespace velmo::zuded
