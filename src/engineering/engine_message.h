#pragma once
// How the helper library and the engine tell the user something: the texts of one message in
// every language, handed to the program's message box with the origin line of the caller.
#include <QString>
#include <QStringList>

#include <functional>

namespace velmo::engineering {

enum MessageKind { kind_information = 1, kind_warning = 2, kind_error = 3 };

// Two lines per language, in the order Dutch, English, German, French, Spanish and the sixth.
struct MessageTexts {
    QString lines[6][2];
    QString key;  // the catalogue key they were taken from
    // Line 1 holds the figures of what was calculated: in a run over many rows the key alone
    // tells one kind of error from another (services::Boodschap::kind_by_key).
    bool kind_by_key = false;
};

// The texts of a message of the catalogue (services/catalogue.h) with its arguments.
MessageTexts bericht_teksten(QStringView key, const QStringList &arguments = {});
// The same where an argument is itself a word of each language: `arguments_of(language)` gives
// the arguments of language 0..5 (Dutch, English, German, ...).
MessageTexts bericht_teksten_per_taal(QStringView key, const std::function<QStringList(int)> &arguments_of);

// Shows the message in the current language and returns the pressed button (1, 7 or 2).
int meld(int kind, const QString &origin, const MessageTexts &texts);
// The same with Dutch button captions (up to three) in place of the standard buttons.
int meld(int kind, const QString &origin, const MessageTexts &texts, const QStringList &dutch_buttons);

// Puts the taskbar progress in its error state, before a message that stops a calculation.
void zet_voortgang_fout();

// The current interface language (0 Dutch ... 5 the sixth); outside 0..5 it reads as 1.
int huidige_taal();
// The language number as it is set, for texts that give nothing outside 0..5.
int huidige_taal_ruw();

// A value as the displayed results show it: fewer decimals as the magnitude grows.
QString getal_tekst(double value);

} // namespace velmo::engineering
