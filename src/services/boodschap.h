#pragma once
// The program's one message box: the caller gives the texts in every language it has and
// the Dutch button captions; the box picks the interface language, translates well-known
// captions, lays itself out, shows itself through the user-interaction channel and returns
// the pressed button: 1 first, 7 second, 2 third.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace velmo::services {

// Message kinds.
enum BoodschapSoort { soort_info = 1, soort_waarschuwing = 2, soort_fout = 3, soort_vraag = 4,
                      soort_tip = 5, soort_actie = 6, soort_tip_van_de_dag = 51 };

// Language positions of texts and captions: Dutch, English, German, French, Spanish, then
// Italian (texts) or Russian (captions), seventh, eighth. Only the first four are shown.
inline constexpr int boodschap_talen = 8;

// A message: its position, kind, texts in every language, captions and focus.
struct Boodschap {
    int left = 0;       // design pixels; 0 = default position
    int top = 0;
    int kind = soort_info;
    QString context;    // context line; with 3 or more characters its last one is a style flag ("B" bold)
    std::array<QString, 2 * boodschap_talen> lines;     // [language * 2 + line], line 0 or 1
    std::array<QString, 3 * boodschap_talen> captions;  // [language * 3 + button], button 0..2
    int focus = 1;      // button 1..3 that gets the focus; 0 = none
    QString key;        // the catalogue key of its texts (set_texts)
    bool kind_by_key = false;  // a caller whose line 1 holds figures adds to the key what tells
                               // its errors apart and sets this
    bool names_its_row = false;  // its lines differ from row to row only in naming the row

    Boodschap &set_lines(int language, const QString &line1, const QString &line2 = QString());
    Boodschap &set_captions(int language, const QString &first, const QString &second = QString(),
                            const QString &third = QString());
    // The lines and captions of a catalogue key with its arguments (services/catalogue.h): a
    // language's lines and captions are set where the catalogue has them.
    Boodschap &set_texts(QStringView key, const QStringList &arguments = {});
};

int boodschap(const Boodschap &message);

// Whether a Dutch button caption ("niet meer tonen", with or without its accelerator) asks never
// to show the message again. Such a button is never a box's default: `boodschap` gives the
// default to the caller's first other answer (not a help button), or to none.
bool silences_for_good(const QString &dutch_caption);

// Normalises one Dutch caption in place: "ok", "oke" -> "&OK", "nee" -> "&Nee" and so on;
// an empty first caption becomes "&OK"; an unknown caption is left exactly as it was.
void zetten_alttoets_hoofdletters(QString &caption, bool first_button);

} // namespace velmo::services
