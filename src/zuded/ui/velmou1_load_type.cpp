// The load type: what sits at the far end of the zuded. Its choice writes the circuit code and
// resets or fills what depends on the kind of load, explains those changes and asks what the
// load needs.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_generator_al_form.h"
#include "engineering/circuit_texts.h"
#include "model/circuit_codes.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/value_query.h"
#include "sizing/questions_general.h"
#include "zuded/ui/velmou1_form.h"

#include "zuded/ui/velmou1_controls.h"

#include <cmath>

namespace velmo::zuded {

namespace {


constexpr int load_codes[] = {10, 50, 51, 52, 54, 62, 60};
constexpr int generator_code = 62;

void leaving_generator()
{
    services::toon_bericht(QStringLiteral("zuded.generator.no_longer_load"));
    model::lijst1 &b = rec().basis_geg_afgaand;
    model::set_supply_kind(b, model::SupplyKind::voltage_dip);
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
        services::toon_bericht(QStringLiteral("zuded.efficiency.out_of_range"), {v});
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
        services::toon_bericht(QStringLiteral("zuded.power_factor.set_for_converter"), {f});
        b.cosphi = factor;
    }
    model::toon_melding(model::NoticeFlag::getoond_DC_zijde_geen_kortsluitstroom_u1, services::catalogue_message(QStringLiteral("zuded.pv.island_skip_short_circuit")));
    model::toon_melding(model::NoticeFlag::getoond_melden_in_eu_weinig_volle_PV_stroom, services::catalogue_message(QStringLiteral("zuded.pv.higher_load_possible")));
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
    model::NoticeFlag flag;
    QString notice;
    if (machine && !ground) {
        flag = model::NoticeFlag::getoond_motorvelmo_ingesteldop_metaarde;
        notice = QStringLiteral("zuded.motor.no_neutral_with_earth");
    } else if (machine) {
        flag = model::NoticeFlag::getoond_motorvelmo_ingesteldop_metafscherming;
        notice = QStringLiteral("zuded.motor.no_neutral_screened");
    } else if (tt) {
        flag = ground ? model::NoticeFlag::getoond_TTvoedingsvelmo_ingesteldop_metafscherming : model::NoticeFlag::getoond_TTvoedingsvelmo_ingesteldop_geen;
        notice = QStringLiteral("zuded.tt_supply.no_neutral_no_earth");
    } else if (!ground) {
        flag = model::NoticeFlag::getoond_TNvoedingsvelmo_ingesteldop_metnulmetaarde;
        notice = QStringLiteral("zuded.tn_supply.neutral_and_earth");
    } else {
        flag = model::NoticeFlag::getoond_TNvoedingsvelmo_ingesteldop_metnulmetafscherming;
        notice = QStringLiteral("zuded.tn_supply.neutral_and_screened");
    }
    model::toon_melding(flag, services::catalogue_message(notice));
}

void terminal_group_question(Tvelmou1_form &form)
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
    // The guide asks this itself while it is shown.
    if (!form.ui().P_gids->isHidden() || !model::mag_tonen(model::NoticeFlag::getoond_belastingtypekeuze_gewijzigddus_aanraakveilig))
        return;
    const bool motor = model::is_motor(s);
    const int kind = motor ? 0 : model::is_PV(s) ? 1 : model::is_voeding_kw_met_inschakelstroom(s) ? 2 : 3;
    const char16_t *const names[] = {u"zuded.caption.motor", u"zuded.caption.pv_installation",
                                     u"zuded.caption.static_load_with_inrush", u"zuded.caption.static_load"};
    const QStringList words{services::interface_text(names[kind]), engineering::is_eindgroep_naar_text(0, true),
                            engineering::is_eindgroep_naar_text(1, true)};
    // The third button opens the field's help the first time and asks again; after that it is
    // the do-not-ask-again.
    for (bool help_opened = false;;) {
        services::Boodschap question = services::catalogue_message(
            help_opened ? QStringLiteral("zuded.terminal_group.is_connected_load") : QStringLiteral("zuded.terminal_group.is_connected_load_help"), words);
        question.focus = motor ? 2 : 1;
        const int pressed = services::boodschap(question);
        if (pressed == platform::ResultFirst) {
            s.is_eindgroep = 0;
            return;
        }
        if (pressed == platform::ResultSecond) {
            s.is_eindgroep = 1;
            return;
        }
        if (help_opened) {
            model::niet_meer_tonen(model::NoticeFlag::getoond_belastingtypekeuze_gewijzigddus_aanraakveilig);
            return;
        }
        help_opened = true;
        services::info_help_reset();
        services::fill_help_reference(QStringLiteral("toekennen_CbB_is_eindgroepMouseEnter"));
        services::load_help_text(Qt::Key_F1);
    }
}

void load_type_changed(Tvelmou1_form &form)
{
    platform::BusyCursor busy;
    model::DataModel &d = rec();
    model::lijst1 &b = d.basis_geg_afgaand;
    model::lijst2 &k = d.zlk_afgaand;
    model::lijst5 &s = d.schakeling_afgaand;
    Velmou1Controls &ui = form.ui();
    form.ui().P_starthier_u1_11->setVisible(false);
    const int old_code = s.circuit;
    const int item = ui.CbB_belastingtype->currentIndex();
    if (item >= 0 && item < int(std::size(load_codes)))
        s.circuit = load_codes[item];

    if (old_code == generator_code && s.circuit != generator_code)
        leaving_generator();
    if (!model::is_voeding_kw_met_harmonischen(s) && k.harmonischen >= 1)
        model::toon_melding(model::NoticeFlag::getoond_voedingnietmeer_deisgnverlichting_ivmharmonische, services::catalogue_message(QStringLiteral("zuded.harmonics.still_set")));
    if (model::is_voeding_kw_met_inschakelstroom(s)) {
        model::toon_melding(model::NoticeFlag::getoond_gekozenbelasting_heeft_inschakelstroom, services::catalogue_message(QStringLiteral("zuded.load.static_with_inrush")));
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
        model::set_supply_kind(b, model::SupplyKind::currents_in_kA);
    }
    if (model::is_voeding_kw_met_harmonischen(s)) {
        model::toon_melding(model::NoticeFlag::getoond_gekozenbelasting_heeft_hogereharmonischen, services::catalogue_message(QStringLiteral("zuded.harmonics.set_to_20_percent")));
        k.harmonischen = 20;
        b.aanlooptijd = 0;
        b.aanloopstroom = 0;
    }
    if (model::is_PV(s))
        pv_chosen();
    construction_for_load();

    if (item >= 0 && item < int(std::size(load_codes))) {
        form.ui().CbB_kw->setVisible(true);
        form.ui().E_nom_stroom->setVisible(true);
        QWidget *entry = item == 1 ? static_cast<QWidget *>(ui.E_nom_stroom) : ui.CbB_kw;
        entry->setFocus();
        if (model::program_state().advanced_version_advancedmode == 0)
            (item == 1 ? static_cast<QWidget *>(ui.CbB_kw) : ui.E_nom_stroom)->setVisible(false);
    }
    terminal_group_question(form);
    form.zet_ivm_wijzigen_belastingtype();
}

} // namespace

void bind_load_type(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.binder().bind({.control = form.ui().CbB_belastingtype, .step = [f](model::Change &) { load_type_changed(*f); }});
}

} // namespace velmo::zuded
