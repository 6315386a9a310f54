#include "trunk/ui/feed_display.h"

#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "dialogs/ups_choice.h"
#include "engineering/section_texts.h"
#include "engineering/shared_settings.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/field_descriptor.h"
#include "model/program_state.h"
#include "model/record_fields.h"
#include "model/supply_choice.h"
#include "platform/state_reset.h"
#include "platform/ui/busy_cursor.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/number_text.h"
#include "trunk/ui/velmou4_form.h"

#include "ui_velmou4_form.h"

#include <QLabel>
#include <QToolButton>

namespace velmo::trunk {

namespace {

ExtravelmoDialoogU4 &extravelmo_dialoog_u4()
{
    static ExtravelmoDialoogU4 installed;
    return installed;
}
const platform::StateReset extravelmo_u4_reset{[] { extravelmo_dialoog_u4() = {}; }};

void voeding_tekst(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// The supply's records of the trunk shown and of its branches, as a feed dialog found them.
struct VoedingRecords {
    model::lijst1 basis, basis_takken;
    model::lijst2 velmo, velmo_takken;
    model::lijst5 schakeling, schakeling_takken;
    bool verbonden = false;

    static VoedingRecords van(int i)
    {
        const model::DataModel &m = model::data_model();
        return {m.basis_geg_trunk[i], m.basis_geg_branch[i], m.zlk_trunk[i], m.zlk_branch[i], m.schakeling_trunk[i],
                m.schakeling_branch[i], model::program_state().trafomodule_verbonden_stamvelmo[std::size_t(i)]};
    }
    bool operator==(const VoedingRecords &o) const
    {
        using model::describe;
        using model::same_field_values;
        return verbonden == o.verbonden && same_field_values(describe<model::lijst1>(), &basis, &o.basis) &&
               same_field_values(describe<model::lijst1>(), &basis_takken, &o.basis_takken) &&
               same_field_values(describe<model::lijst2>(), &velmo, &o.velmo) &&
               same_field_values(describe<model::lijst2>(), &velmo_takken, &o.velmo_takken) &&
               same_field_values(describe<model::lijst5>(), &schakeling, &o.schakeling) &&
               same_field_values(describe<model::lijst5>(), &schakeling_takken, &o.schakeling_takken);
    }
};

// A feed dialog the user opened is an input as any other: where it changed the supply the last
// result is forgotten and the window shows " -" until the next Calculate; an OK that changed
// nothing, or Cancel, keeps the results shown.
template <class Dialoog> void voeding_invoeren(Tvelmou4_form &form, Dialoog &&dialoog)
{
    const int i = model::data_model().stamvelmo_volgnr;
    const VoedingRecords voor = VoedingRecords::van(i);
    dialoog();
    if (!(VoedingRecords::van(i) == voor))
        form.resultaten_verouderd();
}

} // namespace

void installeer_extravelmo_dialoog_u4(ExtravelmoDialoogU4 open) { extravelmo_dialoog_u4() = std::move(open); }

void toon_extravelmo_stepup_UPS_in_formu4(Tvelmou4_form &form)
{
    const platform::BusyCursor busy;
    Ui::velmou4_form &ui = form.ui();
    const model::DataModel &m = model::data_model();
    const int i = m.stamvelmo_volgnr;
    const model::lijst5 &s = m.schakeling_trunk[i];
    const model::lijst1 &basis = m.basis_geg_trunk[i];
    const bool verbergen = basis.doeGeenKortsluitberekening;
    const bool verbonden = model::program_state().trafomodule_verbonden_stamvelmo[std::size_t(i)];

    QLabel *const extra[] = {ui.L_extravelmo_voltagedrop1, ui.L_extravelmo_voltagedrop2, ui.L_extravelmo_voltagedrop3};
    for (int k = 1; k <= 3; ++k) {
        QLabel *label = extra[k - 1];
        label->setVisible(s.extravelmo[k].lengte >= 1 && !verbergen);
        voeding_tekst(label, QStringLiteral("/─── ") + engineering::maak_string_van_doorsnede_extravelmo(s, k));
    }
    const bool stepup = engineering::er_is_een_stepup(s) && !verbergen;
    ui.IMG_stepup->setVisible(stepup);
    ui.L_prim_V->setVisible(stepup);
    ui.L_sec_v->setVisible(stepup);
    voeding_tekst(ui.L_prim_V, services::int_to_label(m.basis_geg_trafo.Unet, 0, 0) + QStringLiteral(" V"));
    voeding_tekst(ui.L_sec_v, services::int_to_label(basis.Unet, 0, 0) + QStringLiteral(" V"));
    ui.IMG_UPS->setVisible(engineering::er_is_een_ups(s) && !verbergen);

    ui.IMG_trafo1->setVisible(verbonden && !verbergen);
    ui.L_trafokva->setVisible(verbonden && !verbergen);
    ui.IMG_velmo_t1->setVisible(verbonden && !verbergen);
    ui.IMG_rail_trafo->setVisible(true);
    // The ring returns to the busbar when there is one to draw: the station's, or a supply of
    // known short-circuit power.
    const bool ring = m.trunk[i].ring == 2;
    ui.IMG_rail_ring->setVisible(ring && (verbonden || model::given_in_kA(basis)));
    if (verbonden) {
        const double kva = m.rail.kVA_trafo;
        voeding_tekst(ui.L_trafokva, kva < 2401 ? services::double_to_label(kva, false, false, 0, 0) + QStringLiteral(" kVA")
                                                : services::double_to_label(kva / 1000, false, false, 0, 0) + QStringLiteral(" MVA"));
    }
}

void doe_B_instellen_voedingskracht(Tvelmou4_form &form)
{
    model::DataModel &m = model::data_model();
    const int i = m.stamvelmo_volgnr;
    QToolButton *knop = form.ui().B_instellen_voedingskracht_u4;
    const QPoint plaats = knop->mapToGlobal(QPoint(knop->width() + form.pixels(10), 0));
    dialogs::doe_Edit_voedingskracht(4, 41, QString(), plaats.x(), plaats.y(), m.basis_geg_trunk[i], m.zlk_trunk[i],
                                     m.schakeling_trunk[i], false);
    // The branches are fed from the same supply.
    const model::lijst1 &b = m.basis_geg_trunk[i];
    model::lijst1 &br = m.basis_geg_branch[i];
    br.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max;
    br.kortsluitvermogen_voeding_max_onbegrensd = b.kortsluitvermogen_voeding_max_onbegrensd;
    br.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_min;
    br.kortsluitvermogen_voeding_min_onbegrensd = b.kortsluitvermogen_voeding_min_onbegrensd;
    toon_extravelmo_stepup_UPS_in_formu4(form);
}

void doe_B_extravelmo_u4(Tvelmou4_form &form, int focus)
{
    voeding_invoeren(form, [focus] {
        model::DataModel &m = model::data_model();
        const int i = m.stamvelmo_volgnr;
        if (const ExtravelmoDialoogU4 &open = extravelmo_dialoog_u4())
            open(m.basis_geg_trunk[i], m.schakeling_trunk[i],
                 model::program_state().trafomodule_verbonden_stamvelmo[std::size_t(i)], focus);
    });
    toon_extravelmo_stepup_UPS_in_formu4(form);
}

void PMNU_Stepup1Click(Tvelmou4_form &form)
{
    voeding_invoeren(form, [] {
        model::DataModel &m = model::data_model();
        const int i = m.stamvelmo_volgnr;
        model::lijst1 &b = m.basis_geg_trunk[i];
        dialogs::kiezen_stepup(4, 41, QString(), b, m.zlk_trunk[i], m.schakeling_trunk[i], true, true, b.kVA);
        // The places that share the supply take its voltage, also after a cancelled question. The
        // trunk keeps its own voltages: its branches may be single-phase under a three-phase
        // trunk, which one voltage for every place would undo.
        const int eigen_trunk = b.Unet, eigen_takken = m.basis_geg_branch[i].Unet;
        engineering::zet_alle_spanningen_gelijk_nieuw(4400, b, m.schakeling_trunk[i]);
        m.basis_geg_trunk[i].Unet = eigen_trunk;
        m.basis_geg_branch[i].Unet = eigen_takken;
    });
    toon_extravelmo_stepup_UPS_in_formu4(form);
}

void PMNU_UPS1Click(Tvelmou4_form &form)
{
    voeding_invoeren(form, [] {
        model::DataModel &m = model::data_model();
        const int i = m.stamvelmo_volgnr;
        dialogs::kiezen_UPS(4, m.basis_geg_trunk[i], m.schakeling_trunk[i], true);
    });
    toon_extravelmo_stepup_UPS_in_formu4(form);
}

void verbind_voedingspaneel(Tvelmou4_form &form)
{
    Ui::velmou4_form &ui = form.ui();
    QLabel *const extra[] = {ui.L_extravelmo_voltagedrop1, ui.L_extravelmo_voltagedrop2, ui.L_extravelmo_voltagedrop3};
    for (int k = 1; k <= 3; ++k) {
        QLabel *label = extra[k - 1];
        label->setCursor(Qt::PointingHandCursor);
        form.on_click(label, [&form, k] { doe_B_extravelmo_u4(form, k); });
        form.set_help_action(label, [] { services::fill_help_reference(QStringLiteral("toekennen_B_extravelmoMouseEnter")); });
    }
    const auto voedingskracht = [&form] {
        voeding_invoeren(form, [&form] { doe_B_instellen_voedingskracht(form); });
        form.zet_stamvelmo_controls();
    };
    form.on_click(ui.B_instellen_voedingskracht_u4, voedingskracht);
    form.set_help_action(ui.B_instellen_voedingskracht_u4,
                         [] { services::fill_help_reference(QStringLiteral("toekennen_B_instellen_voedingskrachtMouseEnter")); });
    for (QLabel *ik : {ui.L_Ik_voeding, ui.L_Ik_trafomodule}) {
        ik->setCursor(Qt::PointingHandCursor);
        form.on_click(ik, voedingskracht);
        form.set_help_key(ik, QStringLiteral("velmou4.L_Ik_voeding"));
    }
    for (QWidget *stepup : {static_cast<QWidget *>(ui.L_prim_V), static_cast<QWidget *>(ui.L_sec_v), static_cast<QWidget *>(ui.IMG_stepup)}) {
        stepup->setCursor(Qt::PointingHandCursor);
        form.on_click(stepup, [&form] { PMNU_Stepup1Click(form); });
    }
    ui.IMG_UPS->setCursor(Qt::PointingHandCursor);
    form.on_click(ui.IMG_UPS, [&form] { PMNU_UPS1Click(form); });
}

} // namespace velmo::trunk
