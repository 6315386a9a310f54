#include "list/run/list_supply_diagram.h"

#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "services/catalogue.h"
#include "model/conductor_tables.h"
#include "model/supply_choice.h"
#include "services/number_text.h"
#include "sizing/upstream_impedance.h"
#include "transformer/station_results.h"

#include <cmath>

namespace velmo::list {

namespace {

// "400 VAC": the voltage as entered, the unit and the kind of current without a blank between.
QString schema_spanning(const model::lijst1 &base)
{
    return services::double_to_label(base.Unet, true, false, 0, 0) + QStringLiteral(" V") +
           (base.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC"));
}

} // namespace

QString middenspanning_tekst(double volt)
{
    const double kv = volt / 1000;
    const QString s = std::abs(kv - std::round(kv)) < 0.001 ? QString::number(std::llround(kv))
                                                            : QString::number(kv, 'f', 2);
    return s + QStringLiteral(" kV");
}

QString trafo_vermogen_tekst(int kva, int aantal)
{
    // Megavolt-amperes with every figure: rounded as results are, 3150 kVA would read 3.2 MVA.
    const QString vermogen = kva < 2401 ? services::double_to_label(kva, true, false, 0, 0) + QStringLiteral(" kVA")
                                        : services::input_number_text(kva / 1000.0) + QStringLiteral(" MVA");
    return aantal >= 2 ? QString::number(aantal) + QStringLiteral(" x ") + vermogen : vermogen;
}

model::SupplyKind kortsluitvermogen_keuze_voor_trafo(model::SupplyKind keuze, bool trafomodule_verbonden)
{
    if (model::given_in_kA_or_by_station(keuze))
        return keuze;
    return trafomodule_verbonden ? model::SupplyKind::station : model::SupplyKind::currents_in_kA;
}

VoedingsSchema bepaal_schema_u5(const model::DataModel &m, const TrafoVelmoTeksten &trafovelmo, int taal)
{
    VoedingsSchema s;
    auto &zien = s.zichtbaar;
    auto &tekst = s.tekst;
    const bool verbonden = model::program_state().trafomodule_verbonden_netwerk;
    const int generator_actief = model::project_globals().trafoform_generator_is_actief;
    const bool trafo_u3 = engineering::er_is_een_trafo_u3();
    const model::lijst31 &rail = m.rail;
    const model::lijst5 &voeding = m.schakeling_supply;

    const int T = verbonden && m.basis_geg_trafo.kW > 0.99 && trafo_u3 ? rail.aantal_trafos : 0;
    const int G = generator_actief != 0 ? rail.aantal_generators : 0;
    const bool A = !(verbonden && generator_actief != 0);
    const bool stepup = engineering::er_is_een_stepup(voeding);
    const bool ups = engineering::er_is_een_ups(voeding);
    const bool B = stepup || ups;
    const bool E1 = voeding.extravelmo[1].lengte > 0, E2 = voeding.extravelmo[2].lengte > 0,
               E3 = voeding.extravelmo[3].lengte > 0;

    // Transformers and their cables, the medium-voltage side.
    for (int k = 1; k <= 4; ++k)
        zien.trafo[std::size_t(k)] = T >= k;
    zien.ms_zijde = T >= 1;

    // The transformer zuded moves aside for the generators' busbar.
    zien.trafo_velmo = verbonden && trafo_u3;
    const bool naast_generatoren = verbonden && generator_actief == 1;
    s.trafo_velmo_links = naast_generatoren ? 40 : 0;
    s.doorsnede_trafovelmo_links = naast_generatoren ? 80 : 40;

    // The extra cables' images carry the supply line down to the main distributor (drawn on one
    // line, they need no shift of their own).
    zien.extravelmo_beeld[1] = A || B || E1 || E2 || E3;
    zien.extravelmo_beeld[2] = A || B || E2 || E3;
    zien.extravelmo_beeld[3] = A || B || E3;

    zien.tbv_generatoren = naast_generatoren;
    zien.mainsvelmo = !verbonden;
    zien.verdeler_bovengrid = A;

    // Step-up transformer or UPS: one image; with both the UPS picture shows.
    zien.stepup_spanningen = stepup;
    if (stepup)
        s.stepup_plaatje = StepupPlaatje::stepup;
    zien.ups_beeld = false;
    zien.stepup_beeld = B;
    if (ups)
        s.stepup_plaatje = StepupPlaatje::ups;
    zien.velmo_ups_stepup = A || B;

    zien.busbar_ik_1 = !A && verbonden;
    zien.busbar_ik_2 = true;
    s.busbar_ik_onder_rail = engineering::er_is_een_extra_velmo(voeding) > 0 || B;

    tekst.stepup_v_prim = schema_spanning(m.basis_geg_trafo);
    tekst.stepup_v_sec = schema_spanning(m.basis_geg_supply);
    tekst.supplyvoltage = tekst.stepup_v_sec;

    // Another language keeps the text the label has.
    const int overdimensionering = m.zlk_supply.overdimensionering;
    if (overdimensionering < 1)
        tekst.overdimensionering = QString();
    else if (taal >= 0 && taal <= 2)
        tekst.overdimensionering =
            services::catalogue_text(u"list.u5.overdimensionering_label", taal, {QString::number(overdimensionering)});

    if (T >= 1) {
        tekst.primkanttrafo = middenspanning_tekst(m.basis_geg_MS.Unet);
        tekst.seckanttrafo = QString::number(std::llround(m.basis_geg_trafo.Unet)) + QStringLiteral(" V");
        tekst.doorsnede_trafovelmo = trafovelmo.lengte + QStringLiteral(" / ") + trafovelmo.doorsnede +
                                     services::catalogue_text(u"list.u5.trafovelmo_achtervoegsel", taal);
    }
    tekst.kva_trafo = trafo_u3 ? trafo_vermogen_tekst(rail.kVA_trafo, rail.aantal_trafos) : QString();
    s.supply_unet = services::int_to_label(int(std::lround(m.basis_geg_supply.Unet)), 0, 1);

    // Generators, drawn only when the module feeds the list.
    const bool getekend = verbonden && G >= 1;
    const bool op_ms = rail.GeneratorsConnectedToMS;
    zien.rail_g_ms = getekend && op_ms;
    for (int k = 1; k <= 6; ++k) {
        const int p = rail.kVA_generator[k];
        const bool met_vermogen = getekend && p > 0;
        zien.generator[std::size_t(k)] = {met_vermogen && op_ms, met_vermogen && !op_ms, met_vermogen, met_vermogen};
        tekst.generator[std::size_t(k)] = QString::number(p);
    }
    return s;
}

ExtraVelmoSchema bepaal_extravelmo_u5(const model::DataModel &m)
{
    ExtraVelmoSchema s;
    for (int n = 1; n <= 3; ++n) {
        s.aanwezig[std::size_t(n)] = m.schakeling_supply.extravelmo[n].lengte > 0;
        s.doorsnede[std::size_t(n)] = engineering::maak_string_van_doorsnede_extravelmo(m.schakeling_supply, n);
    }
    return s;
}

QString voedingskracht_label(double max_kA, double min_kA)
{
    // To 10 A, the largest current rounded up and the smallest down, each to its safe side: a
    // strength the station calculated has a dozen figures. The coarse result rounding would show
    // 31.5 kA as 32.
    const auto up = [](double kA) { return std::ceil(kA * 100 - 1e-9) / 100; };
    const auto down = [](double kA) { return std::floor(kA * 100 + 1e-9) / 100; };
    const QString max = services::input_number_text(up(max_kA));
    if (std::abs(max_kA - min_kA) < 0.05)
        return max + QStringLiteral(" kA");
    return max + QStringLiteral(" / ") + services::input_number_text(down(min_kA)) + QStringLiteral(" kA (max/min)");
}

SchemaNaRun bepaal_schema_na_run(const model::DataModel &m, bool netwerk)
{
    SchemaNaRun uit;
    const model::lijst1 &b = m.basis_geg_supply;
    const bool verbonden = model::program_state().trafomodule_verbonden_netwerk;
    if (verbonden) {
        uit.busbar_ik_1 = uit.busbar_ik_2 = transformer::busbar_kortsluitstroom_tekst();
    } else {
        uit.busbar_ik_2 = voedingskracht_label(b.kortsluitvermogen_voeding_max, b.kortsluitvermogen_voeding_min);
    }
    // Only a network run sizes the list's own supply zuded (never with the station feeding the
    // list) and knows its design current.
    if (!netwerk || verbonden || !model::project_globals().lijst_supplyvelmo_aanwezig || m.zlk_supply.doorsnedenr < 1)
        return uit;
    bool fout = false;
    const QString doorsnede = engineering::maak_string_van_velmo_doorsnede(5, 50, QString(), 67829, b, m.zlk_supply,
                                                                          m.schakeling_supply, false, fout);
    uit.doorsnede_mainsvelmo = doorsnede.trimmed() + QLatin1Char(' ') + model::conductor_tables().sizes.mm2AWG_caption;
    uit.lengte_mainsvelmo = services::double_to_label(m.zlk_supply.lengte, true, false, 0, 0) + QStringLiteral(" m");
    if (b.nom_stroom <= 0)
        return uit;
    // The drop over each cable alone at the supply's design current, as the sizing adds them up.
    for (int n = 1; n <= 3; ++n) {
        if (m.schakeling_supply.extravelmo[n].lengte <= 0)
            continue;
        model::lijst5 alleen = m.schakeling_supply;
        for (int andere = 1; andere <= 3; ++andere)
            if (andere != n)
                alleen.extravelmo[andere].lengte = 0;
        double r = 0, x = 0, rx = 0;
        bool rx_standaard = false, stop = false;
        sizing::BovenstroomseSpanningsverliezen du;
        sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad(
            {1, 0, QString()}, b, m.zlk_supply, alleen, {.station_gekoppeld = model::program_state().trafomodule_verbonden_netwerk},
            {r, x, du, rx_standaard, rx}, stop);
        if (!stop)
            uit.extravelmo_du[std::size_t(n)] =
                QStringLiteral("\u0394U = ") + services::double_to_label(du.extravelmo, true, true, 0, 0) + QStringLiteral(" %");
    }
    return uit;
}

} // namespace velmo::list
