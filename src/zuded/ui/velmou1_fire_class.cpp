// The fire and smoke class box of the single-zuded window: a class the user sets directly, or
// the top entry, which asks for a country and opens its rules' dialog; the labels beside the
// box reopen the country question and the country's dialog; the construction panel shows the
// derived class in the colour of its letter.
#include "zuded/ui/velmou1_fire_class.h"

#include "dialogs/ui/Edit_brandveilig_al_form.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "engineering/fire_class.h"
#include "files/calculate_run.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/controls.h"
#include "print/ui/report_print.h"
#include "services/language.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hint_fragments.h"
#include "zuded/ui/hint_table.h"
#include "services/words.h"

#include "zuded/ui/velmou1_controls.h"

#include <QComboBox>
#include <QLabel>


namespace velmo::zuded {

namespace {

// The hint of a derived class: the answers of the country's dialog and the class, worded in the
// country's own language; empty for a country without rules.
QString country_hint(const model::lijst210 &r, const QString &klasse)
{
    const QString key = QStringLiteral("country.%1").arg(r.land);
    (void)hint::stuk("fire_class", "set_class_1");  // the hint tables are loaded
    const QString text = hint_text(QStringLiteral("fire_class"), key, 0);
    if (text.isNull())
        return QString();
    const auto item = [](const char *list, int index) { return engineering::cpr_antwoord(QLatin1String(list), index, 0); };
    const QString route = services::ja_nee_naar_tekst(r.vluchtweg == 1, 0);
    switch (r.land) {
    case engineering::cpr_nl:
        return text.arg(item("NL.RG_Gebruiksfunctie", r.Gebruiksfunctie), item("NL.RG_grenswaarden", r.Grenswaarden),
                        engineering::cpr_vrijstelling_woord(r.Vrijgesteld), klasse);
    case engineering::cpr_en: return text.arg(item("EN.RG_Klasse", r.Bouwklasse), klasse);
    case engineering::cpr_be: return text.arg(item("BE.RG_Bouwklasse", r.Bouwklasse), klasse);
    case engineering::cpr_de:
        return text.arg(item("DE.RG_Bouwklasse", r.Bouwklasse), item("DE.RG_Sonderbauten", r.Sonderbauten),
                        item("DE.RG_Weitere_Zuordnung", r.Weitere_Zuordnung), route, klasse);
    case engineering::cpr_fr:
        return text.arg(item("FR.RG_Bouwklasse", r.Bouwklasse), item("FR.RG_Sonderbauten", r.Sonderbauten),
                        item("FR.RG_Weitere_Zuordnung", r.Weitere_Zuordnung), route, klasse);
    case engineering::cpr_at:
        return text.arg(item("AT.RG_bron", r.bron), item("AT.RG_Bouwklasse", r.Bouwklasse), item("AT.RG_Sonderbauten", r.Sonderbauten),
                        item("AT.RG_Weitere_Zuordnung", r.Weitere_Zuordnung), route, klasse);
    default: return QString();
    }
}

} // namespace

void CbB_brand_en_rookklasseChange(Tvelmou1_form &form, model::Change &change)
{
    change.marks_stale = false;
    form.zet_velmo_konstruktie_controls_u1();
}

void zet_brandklasse_u1(Tvelmou1_form &form)
{
    const model::lijst2 &k = rec().zlk_afgaand;
    const model::lijst210 &r = k.brandklassen;
    Velmou1Controls &ui = form.ui();
    ui.L_brand_en_rookklasse2->setText(r.land == services::taal
                                           ? QStringLiteral("CPR")
                                           : services::omzetten_land_naar_omschrijving(r.land, services::taal, true));
    QComboBox *box = ui.CbB_brand_en_rookklasse;
    if (r.is_vast_ingesteld == 1) {
        dialogs::show_fixed_fire_class(*box, r.ingestelde_klasse, true);
        ui.L_brand_en_rookklasse3->clear();
        hint::set_tip(form.ui().CbB_brand_en_rookklasse,
                      hint::stuk("fire_class", "set_class_1") + r.ingestelde_klasse + hint::stuk("fire_class", "set_class_2") +
                          hint::CR + hint::CR + hint::stuk("fire_class", "set_class_nb"));
        return;
    }
    // Shown as the answers would be after the check; the refill leaves the record as it is.
    model::lijst2 checked = k;
    engineering::controleren_keuze_tegen_de_RadioGroups_alle_landen(checked);
    QString klasse;
    int colour = engineering::cpr_creme;
    engineering::CPR_berekening_naar_form(klasse, colour, checked.brandklassen, services::taal);
    box->setCurrentIndex(0);
    ui.L_brand_en_rookklasse3->setText(klasse.size() > 3 ? klasse.left(4) : klasse);
    platform::set_font_colour(ui.L_brand_en_rookklasse3, colour);
    hint::set_tip(form.ui().CbB_brand_en_rookklasse, country_hint(checked.brandklassen, klasse));
}

void install_velmou1_fire_class(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    form.on_click(ui.L_brand_en_rookklasse2, [f] {
        f->ui().CbB_brand_en_rookklasse->setFocus();
        f->binder().user_changed(f->ui().CbB_brand_en_rookklasse);
    });
    form.on_click(ui.L_brand_en_rookklasse3, [] { dialogs::do_brandklassen_van_land(rec().zlk_afgaand); });
    dialogs::zet_brandveilig_NL_afdrukken([](const model::lijst210 &answers) {
        // Its page and print dialog switch the program's language, which a list run reads.
        if (!files::project_wacht_op_berekening())
            print::afdrukken_brandveilig_NL(answers);
    });
}

} // namespace velmo::zuded
