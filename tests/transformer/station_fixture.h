#pragma once
// A New from the shipped data with a station put together for a test: the transformer data
// given by the user (no standard choice), no loss or derating factors, the motor back-feed of
// the definition file switched off (tests that want it set it) and the medium-voltage network
// with a given R/X.
#include "engineering/electrical_formulas.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/conductor_tables.h"
#include "model/velmotype.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/recording_canvas.h"
#include "print/text_printer.h"
#include "support/iec60228.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "transformer/station_report.h"
#include "transformer/station_zuded_results.h"

#include <complex>
#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace velmo::transformer::fixtures {

// IEC 60909-0 Table 1 at low voltage (the +10 % of IEC 60038), as the shipped data set it.
inline constexpr double cmax = 1.10;

// The texts the station report draws, in order, from the records of the last station run.
inline QStringList station_report_texts()
{
    platform::RecordingCanvas canvas;
    print::TextPrinter printer(canvas);
    EXPECT_TRUE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("Courier New")));
    print_station_report(false);
    printer.sluit_de_printer();
    QStringList texts;
    for (const platform::DrawnText &t : canvas.texts())
        texts << t.text;
    return texts;
}

struct Unit {
    double kva = 0;
    double uk = 0; // %
    double pk = 0; // W
};

class StationProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        saved_globals_ = std::make_unique<model::DefinitionGlobals>(model::definition_globals());
        set_globals([](model::DefinitionGlobals &g) {
            g.terugwerking = 0;
            g.aanloopstroom_voor_terug_werking = 0;
        });
        model::DataModel &m = model::data_model();
        model::lijst31 &rail = m.rail;
        rail.trafoimpedantie_door_programma_berekend = false;
        rail.verliezen_motorvelmos = rail.verliezen_tgv_hogere_harmonischen = 1;
        rail.verliezen_frequentie_omvormer_zelf_en_motor = rail.verliezen_schakelkast = 1;
        rail.gemiddeld_rendement_motoren_default = 100;
        rail.gemiddelde_load_werktuigen = 100;
        rail.max_trafo_load = 100;
        rail.aantal_trafos = 1;
        rail.trafovelmo_berekenen_per_een_trafo = false;
        rail.rail_lengte = 0;
        rail.impedantiekorrektie = false;
        m.basis_geg_trafo.derating = 0;
        // The station's zuded calculation chooses the transformer's device; here it limits
        // nothing.
        m.schakeling_trafo.limiterend = 0;
        // Its magnetic release at 5 In, so that it clears the smallest fault at the transformer
        // zuded's end (a release at the type's default leaves the zuded without a size).
        m.schakeling_trafo.magnetische_instelling = 5;
        model::niet_meer_tonen(model::NoticeFlag::getoond_controle_land_tegen_taal);
        model::niet_meer_tonen(model::NoticeFlag::getoond_parallelgroterdan2_en_naastelkaaris1);
        m.basis_geg_MS.RX = 0.1;
        m.basis_geg_MS.RX_is_standaard = false;
    }
    void TearDown() override
    {
        model::publish_definition_globals(*saved_globals_);
        model::reset_project_globals();
        model::program_state().trafomodule_verbonden_afgaand = false;
    }
    // Every once-only notice set to "do not show again", so that clicks meet no notice.
    static void geen_eenmalige_meldingen()
    {
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
    }
    static void set_globals(const std::function<void(model::DefinitionGlobals &)> &change)
    {
        auto copy = std::make_unique<model::DefinitionGlobals>(model::definition_globals());
        change(*copy);
        model::publish_definition_globals(*copy);
    }
    // `n` units of `unit` from a network of `mva_max` / `mva_min` at `ms_volt`, loaded at 80 %.
    static void station(Unit unit, int ms_volt, int mva_max, int mva_min, int n = 1)
    {
        model::DataModel &m = model::data_model();
        m.rail.kVA_trafo = unit.kva;
        m.rail.Uk_trafo = unit.uk;
        m.rail.Kortsluitverlies_trafo = unit.pk;
        m.rail.aantal_trafos = n;
        m.rail.netvermogen_mva_max = mva_max;
        m.rail.netvermogen_mva_min = mva_min;
        m.basis_geg_MS.Unet = ms_volt;
        m.basis_geg_trafo.Unet = 400;
        m.basis_geg_trafo.kW = 0.8 * unit.kva * n * m.basis_geg_trafo.cosphi;
    }

    // Generators of 200 and 100 kVA on the main board, the other slots empty. Sets this small
    // cannot trip their breakers magnetically, so their short-circuit length check is off.
    static void two_small_generators()
    {
        model::DataModel &m = model::data_model();
        m.rail.kVA_generator[1] = 200;
        m.rail.kVA_generator[2] = 100;
        for (int k = 3; k <= model::max_generator; ++k)
            m.rail.kVA_generator[k] = 0;
        for (int k = 1; k <= model::max_generator; ++k) {
            m.zlk_generator[k].doorsnedenr = 10;
            m.zlk_generator[k].parallel = 1;
            m.basis_geg_generator[k].doeGeenKortsluitberekening = true;
        }
    }

    // The transformer's R + jX at 400 V from its data (one unit).
    static std::complex<double> z_unit(Unit u)
    {
        const double s = u.kva * 1000, z = u.uk / 100 * 400.0 * 400 / s, r = u.pk * 400.0 * 400 / (s * s);
        return {r, std::sqrt(z * z - r * r)};
    }
    // A transformer zuded for two 1000 kVA units: up to 20 cables in parallel, and the 3200 A
    // breaker's magnetic release at 2.5 In for the smallest fault at the zuded's end.
    static void common_zuded_of_two_units()
    {
        set_globals([](model::DefinitionGlobals &g) { g.velmo_parallel_max = 20; });
        model::data_model().schakeling_trafo.magnetische_instelling = 2.5;
    }

    // The transformer zuded's route to the busbar as the last run sized it, for one zuded: for
    // the smallest currents (contacts and device in, the zuded at θe) and for the largest (the
    // zuded alone at 20 °C).
    static std::complex<double> z_route()
    {
        const TrafoZudedResultaat &t = station_zuded_resultaat().trafo;
        EXPECT_TRUE(t.r_route && t.x_route);
        return {t.r_route.value_or(0), t.x_route.value_or(0)};
    }
    static std::complex<double> z_route_koud()
    {
        const TrafoZudedResultaat &t = station_zuded_resultaat().trafo;
        EXPECT_TRUE(t.r_route_koud && t.x_route_koud);
        return {t.r_route_koud.value_or(0), t.x_route_koud.value_or(0)};
    }
    // R + jX of a copper zuded of the last run as IEC 60909-0 takes it in the smallest currents:
    // R = R20·(1 + α·(θe − 20)) with R20 by IEC 60228, α = 0.004 1/K and θe the short-circuit
    // limit of its insulation in the shipped cable data (XLPE 250 °C, PVC 160 °C, 140 °C above
    // 300 mm²), times 1 + ys at 50 Hz (IEC 60287-1-1: ys = xs⁴ / (192 + 0.8·xs⁴), xs² =
    // 8πf·10⁻⁷ / R'), over its length and parallel cables; its reactance as sized.
    static std::complex<double> z_eind(const model::lijst2 &k)
    {
        const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
        EXPECT_TRUE(engineering::is_koper(k.velmotype_volgnr));
        EXPECT_TRUE(test::iec60228_cu.count(mm2)) << mm2;
        EXPECT_EQ(k.harmonischen, 0);
        double theta_e = engineering::velmotype_of(k).velmomaxkortsltemp;
        EXPECT_TRUE(theta_e == 160 || theta_e == 250) << theta_e;
        if (theta_e == 160 && mm2 > 300)
            theta_e = 140;
        const double r20 = test::iec60228_cu.count(mm2) ? test::iec60228_cu.at(mm2) / 1000 : 0;
        const double r_theta = r20 * (1 + test::alpha_iec60909 * (theta_e - 20));
        const double xs2 = 8 * 3.141592653589793 * 50 * 1e-7 / r_theta;
        const double ys = mm2 > 150 ? xs2 * xs2 / (192 + 0.8 * xs2 * xs2) : 0;
        return {r_theta * (1 + ys) * k.lengte / std::max(1, k.parallel), k.zlk_XL};
    }
    // Zuded `k` of the shipped copper XLPE/PVC multi-core type.
    static void meeraderig_koper(model::lijst2 &k)
    {
        k.velmotype_volgnr = 14;
        k.een_aderig = false;
        const model::velmotype &type = engineering::velmotype_row(k.velmotype_volgnr);
        EXPECT_EQ(type.enkeladerig, 0);
        EXPECT_TRUE(type.omschr[1].text().contains(QStringLiteral("Cu XLPE"))) << type.omschr[1].text().toStdString();
    }
    // The shipped data's positive-sequence reactance of a multi-core 0.6/1 kV zuded at 50 Hz
    // (Ω/km; IEC 60909-0's X' = ω·μ0/2π·(1/4 + ln(d/r)) for four touching cores) by section.
    static double x_shipped_multicore(double mm2)
    {
        static const std::map<double, double> table = {
            {1.5, 0.1105}, {2.5, 0.1029}, {4, 0.0968},   {6, 0.0923},   {10, 0.0873},  {16, 0.0827},
            {25, 0.0831},  {35, 0.0808},  {50, 0.0799},  {70, 0.0791},  {95, 0.0774},  {120, 0.0771},
            {150, 0.0776}, {185, 0.0779}, {240, 0.0772}, {300, 0.0766}, {400, 0.0763}, {500, 0.0761},
            {630, 0.0759}};
        EXPECT_TRUE(table.count(mm2)) << mm2;
        return table.count(mm2) ? table.at(mm2) : 0;
    }
    // R of `lengte` m of a copper zuded of the last run's size at 20 °C and 50 Hz, as IEC 60909-0
    // takes it in the largest currents: R20 by IEC 60228, times 1 + ys above 150 mm² (IEC
    // 60287-1-1, as `z_eind`), over its parallel cables.
    static double r_koud_50hz(const model::lijst2 &k, double lengte)
    {
        const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
        EXPECT_TRUE(engineering::is_koper(k.velmotype_volgnr));
        EXPECT_TRUE(test::iec60228_cu.count(mm2)) << mm2;
        const double r20 = test::iec60228_cu.count(mm2) ? test::iec60228_cu.at(mm2) / 1000 : 0;
        const double xs2 = 8 * 3.141592653589793 * 50 * 1e-7 / r20;
        const double ys = mm2 > 150 ? xs2 * xs2 / (192 + 0.8 * xs2 * xs2) : 0;
        return r20 * (1 + ys) * lengte / std::max(1, k.parallel);
    }
    // R + jX of the same of a multi-core zuded, whatever the harmonics of its load: X' the
    // shipped data's.
    static std::complex<double> z_koud_50hz(const model::lijst2 &k, double lengte)
    {
        EXPECT_FALSE(k.een_aderig);
        const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
        return {r_koud_50hz(k, lengte), x_shipped_multicore(mm2) / 1000 * lengte / std::max(1, k.parallel)};
    }
    // The network at the low-voltage side for `mva` with voltage factor `c` and R/X 0.1.
    static std::complex<double> z_net(int ms_volt, int mva, double c)
    {
        const double ratio = ms_volt / 400.0;
        const double z = c * double(ms_volt) * ms_volt / (mva * 1e6) / (ratio * ratio);
        const double x = z / std::sqrt(1 + 0.01);
        return {0.1 * x, x};
    }

    test::ScriptedScope user;

private:
    std::unique_ptr<model::DefinitionGlobals> saved_globals_;
};

} // namespace velmo::transformer::fixtures
