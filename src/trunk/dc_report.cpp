// The report of one DC trunk: its parameters (supply, the trunk zuded, the branch zuded, what is
// connected), the segment and branch tables and the schematic of the AC trunk report, on the DC
// records, with the voltage drops, the devices and the short-circuit currents of the DC
// calculation (far end, branch points, branch ends); where the supply gives no strength the
// branch table prints "-" instead of zeros.
#include "trunk/trunk_print.h"

#include "engineering/report_header.h"
#include "model/data_model.h"
#include "print/dc_supply_section.h"
#include "print/protection_device_section.h"
#include "print/report_lines.h"
#include "print/supply_point_section.h"
#include "print/zuded_section.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "trunk/dc_trunk.h"
#include "trunk/trunk_report_lines.h"

namespace velmo::trunk {

namespace {

using namespace rapport;

std::array<QString, 6> dc_titels(const char16_t *key) { return print::titles_of(print::LanguageTexts{key}); }

constexpr int dc_rapport_module = 2;
constexpr int dc_rapport_trunk = 21;
constexpr int dc_rapport_tak = 22;

void dc_parameters(int v, const QString &titel)
{
    model::DataModel &m = model::data_model();
    const QString leeg;
    const model::lijst21 &T = std::as_const(m.trunk_DC)[v];
    // A copy: the feed device prints at the trunk's current, and a print leaves the calculation's
    // records as they are.
    model::lijst1 B = std::as_const(m.basis_geg_trunk_DC)[v];
    const model::lijst5 &S = m.schakeling_trunk_DC[v];
    engineering::print_header_velmoberekening(1, true, 14, titel);
    print::printen_voedingspunt(dc_rapport_module, dc_rapport_trunk, leeg, B, m.zlk_trunk_DC[v], S,
                                dc_titels(u"print.single_zuded_report.t_feeding_point"), false, true);
    print::printen_DCvoeding(dc_rapport_module, dc_rapport_trunk, leeg, B, m.zlk_trunk_DC[v], S,
                             dc_titels(u"trunk.rapport.voedingsapparaat"));
    if (v >= 1)
        label_regel(u"trunk.rapport.aangesloten_op", services::int_to_label(zoek_dc_aftakkingnr_bij_substamvelmo(v), 19, 0));
    regel();
    regel();
    kop(u"trunk.rapport.hoofdvelmo", true);
    // The feed device the calculation chose for the trunk's current at the supply.
    if (T.main_zekering > 0) {
        B.nom_stroom = T.main_stroom[1];
        // The breaking capacity it needs at the trunk's start, the largest current there.
        model::lijst5 voeding = S;
        voeding.zekering = T.main_zekering;
        voeding.kortsluitvastheid_automaat =
            B.doeGeenKortsluitberekening ? 0 : dc_grootste_stroom_aan_begin(B, m.zlk_trunk_DC[v], voeding);
        print::ProtectionDeviceFlags flags;
        flags.print_breaking_at_place = true;
        print::printen_beveiliging({dc_rapport_module, dc_rapport_trunk, leeg}, B, m.zlk_trunk_DC[v], voeding, voeding,
                                   dc_titels(u"trunk.rapport.veiligheid"), flags, leeg, true);
    }
    print::printen_velmo(dc_rapport_module, dc_rapport_trunk, leeg, B, m.zlk_trunk_DC[v], m.zlk_trunk_DC_r2[v], S,
        {.titles = dc_titels(u"print.single_zuded_report.t_zuded"), .energy_loss_text = leeg, .co2_text = leeg,
        .bold_length = true, .reference = 766987});
    bool lengte = false;
    for (int i = 1; i <= T.aantal_aftakkingen && i <= 55; ++i)
        lengte = lengte || T.sub_lengte[i] > 0.01;
    if (lengte) {
        regel();
        regel();
        kop(u"trunk.rapport.aftakkingen_algemeen", true);
        if (T.subs_met_beveiliging) {
            // The branches' device type and cabinet; each branch's rating is in the branch table.
            print::ProtectionDeviceFlags flags;
            flags.print_instellingen = false;
            print::printen_beveiliging({dc_rapport_module, dc_rapport_tak, leeg}, m.basis_geg_branch_DC[v],
                                       m.zlk_branch_DC[v], m.schakeling_branch_DC[v], m.schakeling_branch_DC[v],
                                       dc_titels(u"trunk.rapport.veiligheid"), flags, leeg, false);
            if (!B.doeGeenKortsluitberekening)
                for (int i = 1; i <= T.aantal_aftakkingen && i <= 55; ++i)
                    if (T.sub_lengte[i] > 0.01 && T.sub_circuit[i] != 66)
                        kortsluitvastheid_aftakking(T.nummerfirstpole - 1 + i, T.sub_Ik_voedingspunt[i]);
        }
        print::printen_velmo(dc_rapport_module, dc_rapport_tak, leeg, m.basis_geg_branch_DC[v], m.zlk_branch_DC[v],
            m.zlk_branch_DC_r2[v], m.schakeling_branch_DC[v],
            {.titles = dc_titels(u"print.single_zuded_report.t_zuded"), .energy_loss_text = leeg, .co2_text = leeg,
            .reference = 68768});
    }
    regel();
    regel();
    kop(u"trunk.rapport.aangesloten");
    // The DC record keeps the real load as a fraction.
    label_regel(u"trunk.rapport.werkelijke_belasting", waardeveld(T.werkelijkebelasting * 100), QStringLiteral(" %"));
    if (T.gelijktijdigheid < 0.99)
        label_regel(u"trunk.rapport.gelijktijdigheid", tekstveld(services::double_to_label_opgegeven_nauwkeurig(T.gelijktijdigheid, 3, 0)));
    else
        label_regel(u"trunk.rapport.gelijktijdigheid", afgerond_veld(T.gelijktijdigheid));
}

} // namespace

void print_dc_stamvelmo_rapport(int v, const QString &titel, bool branchomschr)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer || v < 0 || v > model::max_stamvelmo)
        return;
    model::DataModel &m = model::data_model();
    model::lijst21 &T = m.trunk_DC[v];
    TrunkRapportBron<model::lijst21> bron(v, T, std::as_const(m.trunk_DC)[0], m.basis_geg_trunk_DC[v], m.basis_geg_branch_DC[v],
                                          m.zlk_trunk_DC[v], m.zlk_branch_DC[v], m.schakeling_trunk_DC[v], m.schakeling_branch_DC[v]);
    bron.module = dc_rapport_module;
    bron.context_trunk = dc_rapport_trunk;
    bron.context_tak = dc_rapport_tak;
    bron.wisselstroom = false;
    bron.totale_lengte = [&T] {
        double som = 0;
        for (int i = 1; i <= T.aantal_aftakkingen && i <= 55; ++i)
            som += T.main_lengte[i];
        return som;
    };
    if (v >= 1)
        bron.sub_omschrijving = T.sub_omschr[0];
    bron.branchomschr = branchomschr;
    if (T.main_stroom[1] > 0)
        bron.A_totaal = T.main_stroom[1];
    bron.met_spanningsverlies = true;
    const DcTotalen totalen = dc_totalen(v);
    bron.du_stamvelmo = totalen.du;
    if (T.main_stroom[1] > 0)
        bron.dU_totaal = totalen.du;
    bron.kortsluitstroom_max = totalen.ik_max;
    bron.kortsluitstroom_min = totalen.ik_min;
    if (T.ring == 2)
        bron.ring_geopend = totalen.ring_geopend;

    dc_parameters(v, titel);
    printer->nieuwe_pagina_printer(1, true);
    printer->print_header_volgendepagina(1, true);
    kopje_subvelmo_nr_of_omschrijving(v, bron.sub_omschrijving);
    regel();
    print_trunk_tabellen(bron);
    print_trunk_schema(bron, titel, false);
}

} // namespace velmo::trunk
