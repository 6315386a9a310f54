#include "engineering/motor_starting.h"

#include "engineering/circuit_kind.h"
#include "model/program_state.h"
#include "engineering/engine_message.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "platform/user_interaction.h"

#include <QStringList>

#include <algorithm>

namespace velmo::engineering {

namespace {

// Default starting current of a direct-on-line motor as a multiple of its rated current.
double default_multiple(const model::lijst1 &b)
{
    const double p = b.kW;
    double m;
    if (b.IE < 3)
        m = p <= 5.4 ? p * 0.636 + 2.5 : 7.5;
    else
        m = (p > 1 && p <= 60) ? 9.5 : 8;
    switch (b.rpm) {
    case 375: m *= 0.85; break;
    case 750: m *= 0.9; break;
    case 1000: m *= 0.95; break;
    default: break;
    }
    return m;
}

double motor_or_generator(const model::lijst5 &s, const model::lijst1 &b)
{
    const double in = b.nom_stroom;
    if (b.aanloopstroom >= 0.0001)
        return b.aanloopstroom * in;
    if (!b.acdc_is_ac)
        return model::program_state().dol_aanloopstroom_dc * in;
    const double m = default_multiple(b);
    double i;
    if (is_generator_kw(s) || is_2speed(s) || is_omkeer(s))
        i = m * in;
    else if (is_sleepring(s))
        i = m * 0.35 * in;
    else if (is_ster_d(s))
        i = m * 0.42 * in;
    else if (is_softstarter(s) || is_ss_achtergezamss(s))
        i = s.softst.ss_aanloopstroom * in;
    else if (is_vsd_inkast(s) || is_vsd_naastmotor(s) || is_vsd_achtergezamfo(s))
        i = s.freqomv.fo_aanloopstroom * in;
    else
        i = m * in;
    return std::max(i, in);
}

} // namespace

double motor_aanloopstroom(int error_number, const model::lijst5 &s, const model::lijst1 &b)
{
    const model::ProgramState &g = model::program_state();
    const double in = b.nom_stroom;
    double result = in;
    if (is_motor(s) || is_generator_kw(s)) {
        result = motor_or_generator(s, b);
    } else if (is_voeding_kw_met_inschakelstroom(s)) {
        if (b.aanloopstroom >= 0.0001)
            result = b.aanloopstroom * in;
        else
            result = (b.acdc_is_ac ? g.licht_inschakelstroom : g.dol_aanloopstroom_dc) * in;
        result = std::max(result, in);
    }
    if (result < g.minimum_ontwerpstroom) {
        const QString min = getal_tekst(g.minimum_ontwerpstroom);
        const QString nr = QString::number(error_number);
        meld(kind_error, QString(),
             engineering::bericht_teksten(QStringLiteral("engineering.motor_starting.1"), {min, nr}));
        result = 10;
    }
    return result;
}

double motor_aanlooptijd(const model::lijst5 &s, const model::lijst1 &b)
{
    if (b.aanlooptijd >= 0.0001)
        return b.aanlooptijd;
    double t = b.aanlooptijd;
    if (is_voeding_kw_met_inschakelstroom(s))
        t = model::program_state().licht_inschakeltijd;
    if (is_motor(s))
        t = b.aanlooptijd_default;
    if (is_ster_d(s))
        t = b.aanlooptijd_ster_d_default;
    return t;
}

int tonen_info_kortsluiting_mag_langere_tijd_staan()
{
    struct Texts {
        const char *title;
        const char *header;
        const char *lines[5];
        const char *close;
    };
    static const Texts texts[3] = {
        {"    info kortsluitduur",
         "Info: Er zijn diverse instellingen die leiden tot een langere tijd dat een kortsluiting mag staan, dus niet aanraakveilig. Ter info een overzicht:",
         {"a) In het berekeningsblad een selectievakje dat een kortsluiting langere tijd mag staan.",
          "b) In het berekeningsblad een selectievakje dat de installatie niet aanraakveilig behoeft te zijn.",
          "c) In het berekeningsblad een selectievakje dat de velmo niet een eindgroep betreft.",
          "d) In het instellingen formulier voor de veiligheid een invoerveld dat aangeeft hoelang een kortsluiting mag staan. (waarbij a) voorrang heeft)",
          "e) In het formulier met het stroomstelsel of vreemde delen potentiaal vereffend zijn (TT en IT)"},
         "&Sluiten"},
        {"    info short circuit delay",
         "Info: There are several settings which are allowed to lead to a larger delay a short circuit may exist, and thus not touch safe. For information a overview:",
         {"a) In the calculation a checkbox that a short circuit may last during a longer time.",
          "b) In the calculation a checkbox that the installation need not to be touch safe. ",
          "c) In the calculation a checkbox that the zuded not concerns to a terminal group.",
          "d) In the settings form of the protection an edit field how long a short circuit situation may last.  (but a) has precedence)",
          "e) In the form with the earthing system whether extraneous conductive parts are potential equalized (TT and IT)"},
         "&Close"},
        {"    info Kurzschlussdauer",
         "Info: Es gibt mehrere Einstellungen die von Einfluss sind auf die Dauerzeit das einen Kurzschluss dauern darf, also nicht Berührungssicher. Zur Info eine Übersicht:",
         {"a) Im Berechnungsblatt ein Ankreuzfeld das einen Kurzschluss langere Zeit dauern darf.",
          "b) Im Berechnungsblatt ein Ankreuzfeld das die Anlage nicht Berührungssicher sein bedürft.",
          "c) Im Berechnungsblatt ein Ankreuzfeld das das Velmo nicht einen Endkreis betrifft.",
          "d) Im Einstellungenformular von der Schutzeinrichtung ein Eingabefeld wie lange einen Kurzschluss stehen darf.  (wobei a) Vorrang hat)",
          "e) Im Formular mit dem Stromnetz, ob leitfähige Fremdteile potentialausgeglichen sind (TT and IT)"},
         "&Schließen"}};
    const int taal = huidige_taal_ruw();
    platform::InfoText info;
    if (taal >= 0 && taal <= 2) {
        const Texts &t = texts[taal];
        info.caption = QString::fromUtf8(t.title);
        info.header = QString::fromUtf8(t.header);
        for (const char *line : t.lines)
            info.rows << QString::fromUtf8(line);
        info.button = QString::fromUtf8(t.close);
    } else {
        // The texts exist in three languages; the others see the window as it was last filled.
        info.keep_texts = true;
    }
    return platform::interaction().show_info_text(info);
}

} // namespace velmo::engineering
