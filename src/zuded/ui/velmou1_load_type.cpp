// The load type: what sits at the far end of the zuded. Its choice writes the circuit code and
// resets or fills what depends on the kind of load, explains those changes and asks what the
// load needs.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_generator_al_form.h"
#include "engineering/circuit_texts.h"
#include "model/circuit_codes.h"
#include "model/program_state.h"
#include "platform/ui/busy_cursor.h"
#include "services/boodschap.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/value_query.h"
#include "sizing/questions_general.h"
#include "zuded/ui/velmou1_form.h"

#include "ui_velmou1_form.h"

#include <cmath>

namespace velmo::zuded {

namespace {


constexpr int load_codes[] = {10, 50, 51, 52, 54, 62, 60};
constexpr int generator_code = 62;

void leaving_generator()
{
    toon_bericht(services::soort_waarschuwing,
                 {QStringLiteral("U heeft niet meer een generator als belasting van de velmo ingesteld staan. Het type kortsluitsterkte van de voeding moet u opnieuw instellen, maar wordt nu op default ingesteld."),
                  {},
                  QStringLiteral("You haven't any more set a generator as the load of the zuded. Therefor the type of short circuitstrength must be reset by you again, but are now set to default value's"),
                  {},
                  QStringLiteral("Sie haben jetzt nicht mehr einen Generator als Belastung eingestellt. Sie müssen den Typ Kurzschlussstärke der Einspeisung jetzt aufs Neue einstellen, aber dies wird jetzt auf Standard eingestellt."),
                  {}});
    model::lijst1 &b = rec().basis_geg_afgaand;
    b.keuze_kortsluitvermogen_voeding = 0;
    b.kortsluit_spanningsdaling_voeding = b.kortsluit_spanningsdaling_voeding_default;
    b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_max_onbegrensd =
        b.kortsluitvermogen_voeding_min_onbegrensd = b.kortsluitvermogen_voeding_default;
}

// The inverter efficiency in percent; an answer outside 0 to 100 % is refused and the old
// efficiency stays.
void ask_inverter_efficiency()
{
    model::lijst1 &b = rec().basis_geg_afgaand;
    services::WaardeOpvragen query;
    query.set_title(QStringLiteral("Rendement omvormer opvragen"), QStringLiteral("Request efficiency inverter"),
                    QStringLiteral("Abfragen Wirkungsgrad Umrichter"));
    services::WaardeRij &row = query.rows[1];
    row.shown = true;
    row.set_left_label(QStringLiteral("Rendement omvormer"), QStringLiteral("efficiency inverter"), QStringLiteral("Wirkungsgrad Umrichter"));
    row.set_hint(QStringLiteral("Rendement omvormer"), QStringLiteral("efficiency inverter"), QStringLiteral("Wirkungsgrad Umrichter"));
    row.set_right_label(QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%"));
    row.text = services::double_to_label(b.zonnepaneelomv.rendementomvormer * 100, false, true, 0, 0);
    row.items = {QStringLiteral(" 100"), QStringLiteral("  98"), QStringLiteral("  96"), QStringLiteral("  95")};
    query.cancel_shown = false;
    query.colour = model::program_state().Kleur_basis_geg;
    services::do_vqmwaardeopvragen(query);
    const std::optional<double> value = services::typed_number(query.rows[1].text);
    if (!value || *value < 0.001 || *value > 100.001) {
        const QString v = value ? services::double_to_label(*value, false, true, 0, 0) : query.rows[1].text.trimmed();
        toon_bericht(services::soort_fout, {QStringLiteral("Graag een juist rendement opgeven tussen 0 en 100%, in plaats van ") + v + QStringLiteral("%."), {},
                                            QStringLiteral("Please enter a corrent percentage between 0 and 100%, in stead of ") + v + QStringLiteral("%."), {},
                                            QStringLiteral("Bitte einen richtigen Wert zwischen 0 und 100% eingeben, statt ") + v + QStringLiteral("%."), {}});
        return;
    }
    b.zonnepaneelomv.rendementomvormer = *value / 100;
}

void pv_chosen()
{
    model::lijst1 &b = rec().basis_geg_afgaand;
    if (b.acdc_is_ac) {
        const double factor = rec().schakeling_afgaand.freqomv.fo_arbeidsfactor;
        const QString f = services::double_to_label_opgegeven_nauwkeurig(factor, 2, 0);
        toon_bericht(services::soort_info, {QStringLiteral("De arbeidsfactor wordt op ") + f + QStringLiteral(" gezet, als zijnde van toepassing achter een wisselrichter"), {},
                                            QStringLiteral("The powerfactor is set to ") + f + QStringLiteral(", while applicable for an AC converter"), {},
                                            QStringLiteral("Der Leistungsfaktor ist auf ") + f + QStringLiteral(" gesetzt, weil hinter einem Wechselrichter anwendbar"), {}});
        b.cosphi = factor;
    }
    toon_bericht_eenmalig(
        model::NoticeFlag::getoond_DC_zijde_geen_kortsluitstroom_u1, services::soort_tip,
        {QStringLiteral("Indien u een velmo voor PV (DC zijde, of AC zijde in eilandbedrijf) berekend, dan kunt u voor eilandbedrijf de kortsluitberekening uitzetten, en de beveiliging op thermisch instelbaar."), {},
         QStringLiteral("If you calculate a zuded for PV (DC side or AC side island operated), then when island operated you can disable the short-circuit calculation, and set the protection device thermic to adjustable."), {},
         QStringLiteral("Wenn Sie ein Velmo für PV (DC-Seite oder AC-Seite in Inselbetreb) berechnen, dann können Sie in Inselbetrieb die Kurzschlussberechnung deaktivieren, und die Schutzeinrichtung thermisch auf einstellbar."), {}},
        QString(), QStringLiteral("niet meer tonen"));
    toon_bericht_eenmalig(
        model::NoticeFlag::getoond_melden_in_eu_weinig_volle_PV_stroom, services::soort_tip,
        {QStringLiteral("Merk op dat een PV installatie in noord Europa slechte weinig uren de volle stroom voert. U kunt derhalve de velmo hoger belasten. U kunt dat doen door:"),
         QStringLiteral("- de omgevingstemperatuur die tot 50 °C kan oplopen, toch instellen op 20 °C,\r- de toegestane bedrijfstemp. van de velmo hoger instellen, bijv 120 i.p.v. 90 °C,\r- of aanvinken beperkte levensduur."),
         QStringLiteral("Note that a PV plant in northern Europe runs only a few hours at full cunt. You can therefore put a higher load on the zuded. You can do that by:"),
         QStringLiteral("- setting the ambient temperature, which can reach 50 °C, instead just to 20 °C,\r- increase the permissible operating temp. of the zuded, e.g. 120 instead 90 °C\r- or tick limited lifespan"),
         QStringLiteral("Beachten Sie, dass eine PV-Anlage in Nordeuropa nur wenige Stunden lang mit voller Leistung betrieben wird. Sie können das Velmo daher höher laden. Sie können das tun durch:"),
         QStringLiteral("- Stellen Sie die Umgebungstemp, die zu 50 °C erreichen kann, auf 20 °C ein,\r- die zulässige Betriebstemp. des Velmos höher einstellen, z.B. 120 statt 90 °C,\r- oder begrenzte Lebensdauer ankreuzen.")},
        QString(), QStringLiteral("niet meer tonen"));
    ask_inverter_efficiency();
}

// The neutral, earth and screen the kind of load, the earthing system and the laying method
// ask for; applied only where the zuded differs, with its notice.
void construction_for_load()
{
    model::DataModel &d = rec();
    model::lijst2 &k = d.zlk_afgaand;
    const model::lijst5 &s = d.schakeling_afgaand;
    const bool machine = model::is_motor(s) || model::is_generator_kw(s);
    const bool tt = model::is_TT(d.basis_geg_afgaand);
    const bool ground = k.legwijze == 6;
    const int neutral = machine || tt ? 0 : 1;
    const bool screened_now = k.aarde == 0 && k.afgeschermd == 1;
    bool differs = k.nul != neutral;
    if (ground)
        differs = differs || !screened_now;
    else
        differs = differs || k.aarde != (machine || !tt ? 1 : 0) || k.afgeschermd != 0;
    if (!differs)
        return;
    k.nul = neutral;
    if (ground) {
        model::maak_velmo_afgeschermd_ipv_aarde(k);
    } else {
        k.aarde = machine || !tt ? 1 : 0;
        k.afgeschermd = 0;
    }
    const QString tt_nl = QStringLiteral("Omdat het een voeding is in een TT stelsel wordt de velmo ingesteld als zijnde zonder nul- en zonder aardegeleider.");
    const QString tt_en = QStringLiteral("Since it is a power supply in a TT system, the zuded is set as having no neutral and no earth conductor.");
    const QString tt_de = QStringLiteral("Da es sich um eine Stromversorgung in einem TT-System handelt, wird das Velmo so eingestellt, dass es keinen Neutralleiter und keinen Erdungsleiter aufweist.");
    model::NoticeFlag flag;
    MessageTexts texts;
    if (machine && !ground) {
        flag = model::NoticeFlag::getoond_motorvelmo_ingesteldop_metaarde;
        texts = {QStringLiteral("Omdat het een motor betreft wordt de velmo nu ingesteld als zonder een nulgeleider maar met aardegeleider."), {},
                 QStringLiteral("Since it is a motor, the zuded is now set as without a neutral conductor but with an earth conductor."), {},
                 QStringLiteral("Da es sich um einen Motor handelt, wird das Velmo jetzt so eingestellt, als dass es keinen Neutralleiter hat, aber jodoch einen Erdleiter."), {}};
    } else if (machine) {
        flag = model::NoticeFlag::getoond_motorvelmo_ingesteldop_metafscherming;
        texts = {QStringLiteral("Omdat het een motor betreft wordt de velmo nu ingesteld als zonder een nulgeleider maar met afscherming."), {},
                 QStringLiteral("Since it is a motor, the zuded is now set as without a neutral conductor but screened."), {},
                 QStringLiteral("Da es sich um einen Motor handelt, wird das Velmo jetzt so eingestellt, als dass es keinen Neutralleiter hat, aber jodoch abgeschirmt."), {}};
    } else if (tt) {
        flag = ground ? model::NoticeFlag::getoond_TTvoedingsvelmo_ingesteldop_metafscherming : model::NoticeFlag::getoond_TTvoedingsvelmo_ingesteldop_geen;
        texts = {tt_nl, {}, tt_en, {}, tt_de, {}};
    } else if (!ground) {
        flag = model::NoticeFlag::getoond_TNvoedingsvelmo_ingesteldop_metnulmetaarde;
        texts = {QStringLiteral("Omdat het een voeding is in een TN stelsel wordt de velmo ingesteld als zijnde met nul- en met aardegeleider."), {},
                 QStringLiteral("Since it is a power supply in a TN system, the zuded is set as having a neutral and an earth conductor."), {},
                 QStringLiteral("Da es sich um eine Stromversorgung in einem TN-System handelt, wird das Velmo so eingestellt, dass es einen Neutralleiter und einen Erdungsleiter aufweist."), {}};
    } else {
        flag = model::NoticeFlag::getoond_TNvoedingsvelmo_ingesteldop_metnulmetafscherming;
        texts = {QStringLiteral("Omdat het een voeding is in een TN stelsel wordt de velmo ingesteld als zijnde met nul- en afgeschermd."), {},
                 QStringLiteral("Since it is a power supply in a TN system, the zuded is set as having a neutral and screened."), {},
                 QStringLiteral("Da es sich um eine Stromversorgung in einem TN-System handelt, wird das Velmo so eingestellt, dass es einen Neutralleiter gibt und abgeschirmt ist."), {}};
    }
    toon_bericht_eenmalig(flag, services::soort_info, texts, QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 1);
}

void terminal_group_question()
{
    model::lijst5 &s = rec().schakeling_afgaand;
    if (model::is_generator_kw(s)) {
        s.is_eindgroep = 0;
        return;
    }
    if (model::is_voeding_kw_met_harmonischen(s)) {
        s.is_eindgroep = 1;
        return;
    }
    // The guide panel, which asks this itself, is not part of the window yet.
    if (!model::mag_tonen(model::NoticeFlag::getoond_belastingtypekeuze_gewijzigddus_aanraakveilig))
        return;
    const bool motor = model::is_motor(s);
    const char *const names[][3] = {{"motor", "motor", "Motor"},
                                    {"PV installatie", "PV installation", "PV Anlage"},
                                    {"statische belasting met inschakelstroom", "static load with inrush current", "statische Belastung mit Einschaltstrom"},
                                    {"statische belasting", "static load", "statische Belastung"}};
    const int kind = motor ? 0 : model::is_PV(s) ? 1 : model::is_voeding_kw_met_inschakelstroom(s) ? 2 : 3;
    const int language = services::taal >= 0 && services::taal <= 2 ? services::taal : 1;
    const QString x = QString::fromUtf8(names[kind][language]);
    const MessageTexts texts{
        QStringLiteral("Is de aangesloten ") + x + QStringLiteral(" een eindgroep? "),
        QStringLiteral("(Een motor, een wandcontactdoos, verlichting, of een laadpaal zijn meestal een eindgroep. PV is geen eindgroep, maar zie ook in de help bij zie ook)"),
        QStringLiteral("Is the connected ") + x + QStringLiteral(" a terminal group? "),
        QStringLiteral("A motor, a wall outlet, lighting, or a charging station are usually a terminal group. PV is not a terminal group, but see also in the help at see also)"),
        QStringLiteral("Is der angeschlossene ") + x + QStringLiteral(" eine Endgruppe? "),
        QStringLiteral("(Ein Motor, eine Steckdose, Beleuchtung oder eine Ladestation sind normalerweise eine Endgruppe. PV ist keiner Endgruppe, aber siehe auch in der Hilfe unter siehe auch)")};
    // The help viewer is not part of this window yet, so the third button is the
    // do-not-ask-again at once.
    const int pressed = toon_bericht(services::soort_vraag, texts, engineering::is_eindgroep_naar_text(0, true), engineering::is_eindgroep_naar_text(1, true),
                                     QStringLiteral("niet meer tonen"), motor ? 2 : 1);
    if (pressed == 1)
        s.is_eindgroep = 0;
    else if (pressed == 7)
        s.is_eindgroep = 1;
    else
        model::niet_meer_tonen(model::NoticeFlag::getoond_belastingtypekeuze_gewijzigddus_aanraakveilig);
}

void load_type_changed(Tvelmou1_form &form)
{
    platform::BusyCursor busy;
    model::DataModel &d = rec();
    model::lijst1 &b = d.basis_geg_afgaand;
    model::lijst2 &k = d.zlk_afgaand;
    model::lijst5 &s = d.schakeling_afgaand;
    Ui::velmou1_form &ui = form.ui();
    form.vis("P_starthier_u1_11", false);
    const int old_code = s.circuit;
    const int item = ui.CbB_belastingtype->currentIndex();
    if (item >= 0 && item < int(std::size(load_codes)))
        s.circuit = load_codes[item];

    if (old_code == generator_code && s.circuit != generator_code)
        leaving_generator();
    if (!model::is_voeding_kw_met_harmonischen(s) && k.harmonischen >= 1)
        toon_bericht_eenmalig(model::NoticeFlag::getoond_voedingnietmeer_deisgnverlichting_ivmharmonische, services::soort_info,
                              {QStringLiteral("Aandacht ervoor dat de hogere harmonischen nog op een zeker waarde staan. Mogelijk is dat een resultaat van een eerdere gekozen type belasting."), {},
                               QStringLiteral("Attention to the fact that the higher harmonics are still at a certain value. Possibly this is a result of a previous load type chosen."), {},
                               QStringLiteral("Bitte beachten Sie, dass die höheren Oberschwingungen immer noch einen bestimmten Wert haben. Dies kann auf eine zuvor gewählte Lastart zurückzuführen sein."), {}},
                              QString(), QStringLiteral("niet meer tonen"));
    if (model::is_voeding_kw_met_inschakelstroom(s)) {
        toon_bericht_eenmalig(model::NoticeFlag::getoond_gekozenbelasting_heeft_inschakelstroom, services::soort_waarschuwing,
                              {QStringLiteral("U heeft gekozen voor een statische voeding die een inschakelstroom kent en die u in kunt stellen. "), {},
                               QStringLiteral("You chose a static load which has an inrush current which you can adjust."), {},
                               QStringLiteral("Sie haben eine statische Belastung ausgewählt, die aber über einen Einschaltstrom verfügt. Diesen Einschaltstrom können Sie einstellen."), {}},
                              QStringLiteral("Ok"), QStringLiteral("Niet meer tonen"), QString(), 1);
        b.aanloopstroom = 0;
        b.aanlooptijd = 0;
    }
    if (model::is_generator_kw(s)) {
        sizing::tip_generator_weinig_kortsluitvermogen();
        // Beside the load-type box, a little to the right and above it.
        const QPoint at = ui.CbB_belastingtype->mapToGlobal(QPoint(0, 0))
                          + QPoint(int(std::lround(100 * services::schermfaktor)), -int(std::lround(200 * services::schermfaktor)));
        dialogs::doe_edit_generator(0, b, k, s, at.x(), at.y());
        // Whatever the dialog returned, the supply is given by its short-circuit current.
        b.keuze_kortsluitvermogen_voeding = 1;
    }
    if (model::is_voeding_kw_met_harmonischen(s)) {
        toon_bericht_eenmalig(model::NoticeFlag::getoond_gekozenbelasting_heeft_hogereharmonischen, services::soort_waarschuwing,
                              {QStringLiteral("Het aandeel hogere harmonischen wordt op 20% ingesteld."), {},
                               QStringLiteral("The amount of higher harmonics is now set to 20%."), {},
                               QStringLiteral("Das Anteil von höheren Harmonischen wird jetzt auf 20% eingestellt."), {}},
                              QStringLiteral("Ok"), QStringLiteral("Niet meer tonen"), QString(), 1);
        k.harmonischen = 20;
        b.aanlooptijd = 0;
        b.aanloopstroom = 0;
    }
    if (model::is_PV(s))
        pv_chosen();
    construction_for_load();

    if (item >= 0 && item < int(std::size(load_codes))) {
        form.vis("CbB_kw", true);
        form.vis("E_nom_stroom", true);
        QWidget *entry = item == 1 ? static_cast<QWidget *>(ui.E_nom_stroom) : ui.CbB_kw;
        entry->setFocus();
        if (model::program_state().advanced_version_advancedmode == 0)
            (item == 1 ? static_cast<QWidget *>(ui.CbB_kw) : ui.E_nom_stroom)->setVisible(false);
    }
    terminal_group_question();
    form.zet_ivm_wijzigen_belastingtype();
}

} // namespace

void bind_load_type(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.binder().bind({.control = form.ui().CbB_belastingtype, .step = [f](model::Change &) { load_type_changed(*f); }});
}

} // namespace velmo::zuded
