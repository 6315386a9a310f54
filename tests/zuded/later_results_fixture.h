#pragma once
// A standard feeder of a New of the shipped data, calculated as the zuded window's Calculate
// does it, ready for the later result groups: a 400 V three-phase circuit on a supply of known
// short-circuit current (kA) with a given R/X, a copper XLPE zuded on a tray in 30 °C air.
#include "model/conductor_tables.h"
#include "zuded/zuded_window_shown.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/active_sizes.h"
#include "support/iec60228.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"
#include "zuded/afgaand_display.h"
#include "zuded/afgaand_run.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/results_energy.h"
#include "zuded/velmou1_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace velmo::zuded::fixtures {

inline constexpr double sqrt3 = 1.7320508075688772;

// IEC 60228 class 2 copper conductors: resistance at 20 °C in Ω/km; temperature coefficient.
using velmo::test::alpha_cu;
using velmo::test::iec60228_cu;

struct Feeder {
    int circuit = 51;          // 51 a load given in kW, 10 a direct-on-line motor
    double kw = 30;
    bool three_phase = true;
    double length = 100;       // m
    double supply_kA = 10;     // largest and smallest short-circuit current of the supply
    double rx = 0.5;           // R/X of the supply
};

class LaterResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        // The calculation's general reminders are not what these tests are about.
        for (auto flag : {model::NoticeFlag::getoond_controle_land_tegen_taal,
                          model::NoticeFlag::getoond_let_op_limitingfunctie_automaat,
                          model::NoticeFlag::getoond_geeneindgroep_ingesteld_bij_wel_motor,
                          model::NoticeFlag::getoond_zekering_veel_groter_als_ontwerpstroom,
                          model::NoticeFlag::getoond_zekering_grote_Iz_lagetemp})
            silence(flag);
    }

    void TearDown() override
    {
        for (auto flag : quiet)
            model::zet_getoond(flag, 0);
        services::taal = 1;
    }

    void silence(model::NoticeFlag flag)
    {
        model::zet_getoond(flag, 1);
        quiet.push_back(flag);
    }

    static model::lijst1 &B() { return model::data_model().basis_geg_afgaand; }
    static model::lijst2 &K() { return model::data_model().zlk_afgaand; }
    static model::lijst5 &S() { return model::data_model().schakeling_afgaand; }
    static model::lijst5 &Sv() { return model::data_model().schakeling_voorbev; }

    void feeder(const Feeder &f)
    {
        model::lijst1 &b = B();
        model::lijst2 &k = K();
        model::lijst5 &s = S();
        s.circuit = f.circuit;
        s.th_bev = 0;
        s.filiatie = 0;
        s.stepup.overzet = 1;
        s.stepup.bevlgng_is_prim_op_stepup = false;
        Sv().selektiviteit = 0;
        b.kW = f.kw;
        b.cosphi = f.circuit == 10 ? 0.85 : 0.99;
        b.Unet = f.three_phase ? 400 : 230;
        b.fasen_is_3 = f.three_phase;
        b.acdc_is_ac = true;
        b.freq = 50;
        b.IE = 3;
        b.rpm = 1500;
        b.aanloopstroom = 7;  // × In
        b.motor_is_uit_standaard_reeks = false;
        b.doeGeenKortsluitberekening = false;
        b.incl_terugwerking_en_nauwkeurigheidspanning = false;
        b.keuze_kortsluitvermogen_voeding = 1;
        b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max_onbegrensd = f.supply_kA;
        b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_min_onbegrensd = f.supply_kA;
        b.RX = f.rx;
        b.RX_is_standaard = false;
        k.velmotype_serienr = 100;  // copper, XLPE
        model::velmotype_serienr_naar_volgnr(1, 0, QString(), k, false);
        k.temp_core_maxbedrijfstemp = model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp;
        sizing::instellen_actieve_doorsneden(k);
        k.lengte = f.length;
        k.legwijze = 5;
        k.configuratie = 2;
        k.temp_amb = 30;
        k.naast_elkaar = 1;
        k.een_aderig = false;
        k.dubbele_legwijze = false;
        k.dumax = 5;
        k.dumax_motor_start = 15;
        k.doeGeen_dumax_motor_start = true;
        k.overdimensionering = 0;
    }

    // The Calculate of the zuded window, and what the driver hands the later groups: the
    // current including the capacitive current (no long high-voltage zuded here).
    void calculate()
    {
        ASSERT_TRUE(Bereken_afgaande_velmo(false, QString(), false, false, false));
        stroom_incl_capacitieve_lekstroom_u1 = B().nom_stroom;
    }

    // The area (mm²) of the zuded's size.
    static double area() { return model::conductor_tables().sizes.mm2AWG[K().doorsnedenr]; }

    // The supply's impedance as IEC 60909-0 gives it from its short-circuit current: Z = U / (√3 Ik"),
    // split by R/X.
    // The source impedance of a supply given by its current, IEC 60909-0: Z = c·U/(√3·Ik); a
    // station's impedance given directly takes c = 1.
    static void supply_rx(double u, double ik_kA, double rx, double &r, double &x, double c)
    {
        const double z = c * u / (sqrt3 * ik_kA * 1000);
        x = z / std::sqrt(1 + rx * rx);
        r = rx * x;
    }

    static double number(const QString &text)
    {
        QString t = text.trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        EXPECT_TRUE(ok) << "not a number: '" << text.toStdString() << "'";
        return v;
    }

    QString detail(const char *control) const { return detail_window_text(display, QString::fromLatin1(control)); }
    QString zuded_window(const char *control) const
    {
        return zuded_window_text(display, QString::fromLatin1(control));
    }

    test::ScriptedScope user;
    AfgaandRun run;
    AfgaandDisplay display;
    std::vector<model::NoticeFlag> quiet;
};

} // namespace velmo::zuded::fixtures
