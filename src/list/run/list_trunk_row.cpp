// The trunk zuded behind a list row: the row's supply and its device, zuded and length go to the
// trunk, the trunk is calculated, and its first segment's current, size, drop and rating become
// the row's, with the row's cells following the trunk.
#include "list/run/list_trunk_row.h"

#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_coupling.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "list/run/list_zuded_run.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/trunk_records.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/trunk_totals.h"

namespace velmo::list {

namespace {

void stam_status(QStringView key, const QStringList &arguments = {})
{
    if (services::taal < 0 || services::taal > 2)
        return;
    platform::interaction().set_status(services::catalogue_text(key, services::taal, arguments));
}

bool stam_fout(RowEvaluation &e, const char *key)
{
    const QString tag_cel = s_tagnr(e.cells, e.row);
    meld(key, {QString::number(e.row), tag_cel});
    services::aantal_opgegeven_zoek_woorden = 1;
    services::opgegeven_zoek_woorden[1] = tag_cel;
    list_run_state().stop_direct = true;
    e.gestopt = true;
    return false;
}

// The row's cells as the trunk has them.
void cellen_van_stamvelmo(RowEvaluation &e, int n)
{
    const model::DataModel &dm = model::data_model();
    const model::lijst1 &b = std::as_const(dm.basis_geg_trunk)[n];
    const model::lijst2 &k = std::as_const(dm.zlk_trunk)[n];
    const model::lijst5 &s = std::as_const(dm.schakeling_trunk)[n];
    ListCells &c = e.cells;
    c.set_text(e.row, kolom::fasen, b.fasen_is_3 ? QStringLiteral("3") : QStringLiteral("1"));
    c.set_text(e.row, kolom::cos, services::double_to_label_opgegeven_nauwkeurig(b.cosphi, 3, 0));
    c.set_text(e.row, kolom::veiligheid, services::int_to_label(s.veiligheidtype_serienr, 0, 0));
    c.set_text(e.row, kolom::magnetisch,
               model::automaat_is_magn_instelbaar(module_lijst, 41, QString(), s)
                   ? services::double_to_label(s.magnetische_instelling, false, false, 0, 0)
                   : QStringLiteral("-"));
    int scherm = 0;
    if (k.afgeschermd > 0)
        model::zet_afschermd_normaal(scherm);
    c.set_text(e.row, kolom::afgeschermd, QString::number(scherm));
    c.set_text(e.row, kolom::bus, QStringLiteral("0"));
}

}  // namespace

bool stamvelmo_regel_berekenen(RowEvaluation &e, int n)
{
    model::DataModel &dm = model::data_model();
    const QString tag_cel = s_tagnr(e.cells, e.row);
    // The table checks refuse a link beyond the trunks; a row that still names one is not filled.
    if (n < 1 || n > model::max_stamvelmo)
        return stam_fout(e, "list.stam.niet_ingevuld");
    stam_status(u"list.stam.status", {QString::number(n), QString::number(e.row), tag_cel});

    dm.stamvelmo_volgnr = n;
    model::lijst1 &B = dm.basis_geg_trunk[n];
    model::lijst2 &K = dm.zlk_trunk[n];
    model::lijst5 &S = dm.schakeling_trunk[n];
    model::lijst41 &t = dm.trunk[n];
    engineering::do_clear_ups(S);
    engineering::do_clear_stepup(false, S);
    engineering::do_clear_extravelmo(S);
    std::array<bool, 2001> &verbonden = model::program_state().trafomodule_verbonden_stamvelmo;
    if (verbonden[std::size_t(n)])
        engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, n);

    B.Unet = e.basis.Unet;
    t.fase_nul_spanning = B.fasen_is_3 ? engineering::omrekenen_3_naar_1fase_spanning(B.Unet) : B.Unet;
    model::set_supply_kind(B, model::SupplyKind::currents_in_kA);
    B.kortsluitvermogen_voeding_max = e.basis.kortsluitvermogen_voeding_max;
    B.kortsluitvermogen_voeding_min = e.basis.kortsluitvermogen_voeding_min;
    B.kortsluitvermogen_voeding_max_onbegrensd = e.basis.kortsluitvermogen_voeding_max_onbegrensd;
    B.kortsluitvermogen_voeding_min_onbegrensd = e.basis.kortsluitvermogen_voeding_min_onbegrensd;

    // Its line names the row: a run shows it for the first trunk row and names the others at its end.
    services::Boodschap overzetten = services::catalogue_message(u"list.stam.overzetten", {QString::number(e.row), tag_cel});
    overzetten.kind_by_key = overzetten.names_its_row = true;
    model::toon_melding(model::NoticeFlag::getoond_overzetten_gridgegevens_naar_stamvelmo1, overzetten);

    S = e.schakeling;
    K = e.zlk;
    t.main_lengte[1] = e.zlk.lengte;
    verbonden[std::size_t(n)] = false;

    if (!e.maten_behouden) {
        bool stop = false;
        trunk::bereken_stamvelmo(QString(), false, QString(), true, false, true, stop);
        if (stop) {
            services::icontaskbar_foutstand();
            return stam_fout(e, "list.stam.fout");
        }
    }
    double l1 = 0, l2 = 0, l3 = 0;
    const double vermogen = trunk::bereken_totale_vermogen_stamvelmo(n, l1, l2, l3);
    const double lengte = trunk::bereken_totale_lengte_stamvelmo(true);
    if (vermogen <= 0.0001 || lengte < 1.0)
        return stam_fout(e, "list.stam.niet_ingevuld");

    if (model::program_state().calculate_mainspower_of_subdistributors) {
        e.cells.set_text(e.row, kolom::kw, services::double_to_label(vermogen, false, false, 0, 0));
        e.cells.set_text(e.row, kolom::lengte, services::double_to_label(t.main_lengte[1], false, false, 0, 0));
    }
    cellen_van_stamvelmo(e, n);

    e.basis = B;
    e.zlk = K;
    e.schakeling = S;
    e.basis.nom_stroom = t.main_stroom[1];
    e.basis.cosphi = t.sub_cos_ingestelde_waarde;
    e.zlk.lengte = t.main_lengte[1];
    e.zlk.doorsnedenr = t.main_doorsnedenr[1][1];
    e.zlk.parallel = t.main_parallel[1][1];
    e.zlk.dumax = t.main_du[1];
    e.schakeling.zekering = t.main_zekering;

    // The trunk's current and rating count as they are: a trunk has no step-up of its own.
    GrootsteAfgaand g = grootste_afgaand(e.walk.uitkomst);
    if (e.basis.nom_stroom > g.nom_stroom)
        g.nom_stroom = e.basis.nom_stroom;
    if (e.schakeling.zekering > g.zekering) {
        g.zekering = e.schakeling.zekering;
        g.veiligheidtype_volgnr = e.schakeling.veiligheidtype_volgnr;
        g.magnetische_instelling = e.schakeling.magnetische_instelling;
        g.th_bev = e.schakeling.th_bev;
    }
    stam_status(u"list.calc.doorgaan");
    return true;
}

}  // namespace velmo::list
