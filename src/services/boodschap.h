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

// The 45 parameters of a message as one record.
struct Boodschap {
    int left = 0;       // design pixels; 0 = default position
    int top = 0;
    int kind = soort_info;
    QString context;    // context line; with 3 or more characters its last one is a style flag ("B" bold)
    std::array<QString, 2 * boodschap_talen> lines;     // [language * 2 + line], line 0 or 1
    std::array<QString, 3 * boodschap_talen> captions;  // [language * 3 + button], button 0..2
    int focus = 1;      // button 1..3 that gets the focus; 0 = none

    Boodschap &set_lines(int language, const QString &line1, const QString &line2 = QString());
    Boodschap &set_captions(int language, const QString &first, const QString &second = QString(),
                            const QString &third = QString());
    // The lines and captions of a catalogue key with its arguments (services/catalogue.h): a
    // language's lines and captions are set where the catalogue has them.
    Boodschap &set_texts(QStringView key, const QStringList &arguments = {});
};

int boodschap(const Boodschap &message);

// The same with the 45 positional parameters of the established call sites.
int boodschap(int left, int top, int kind, const QString &context,
              const QString &nl1, const QString &nl2, const QString &en1, const QString &en2,
              const QString &de1, const QString &de2, const QString &fr1, const QString &fr2,
              const QString &es1, const QString &es2, const QString &it1, const QString &it2,
              const QString &t7_1, const QString &t7_2, const QString &t8_1, const QString &t8_2,
              const QString &nl_b1, const QString &nl_b2, const QString &nl_b3,
              const QString &en_b1, const QString &en_b2, const QString &en_b3,
              const QString &de_b1, const QString &de_b2, const QString &de_b3,
              const QString &fr_b1, const QString &fr_b2, const QString &fr_b3,
              const QString &es_b1, const QString &es_b2, const QString &es_b3,
              const QString &ru_b1, const QString &ru_b2, const QString &ru_b3,
              const QString &k7_b1, const QString &k7_b2, const QString &k7_b3,
              const QString &k8_b1, const QString &k8_b2, const QString &k8_b3,
              int focus);

// Normalises one Dutch caption in place: "ok", "oke" -> "&OK", "nee" -> "&Nee" and so on;
// an empty first caption becomes "&OK"; an unknown caption is left exactly as it was.
void zetten_alttoets_hoofdletters(QString &caption, bool first_button);

} // namespace velmo::services
