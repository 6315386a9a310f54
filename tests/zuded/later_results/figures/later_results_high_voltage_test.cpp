// The high-voltage group: a motor's currents at the medium-voltage side, the drop per km of the
// medium-voltage zuded, the network's dip during the start (the start's kVA over the network's
// short-circuit power), and the blanked group for circuits that are not AC three-phase.
#include "zuded/later_results_fixture.h"
#include "zuded/zuded_window_shown.h"

namespace velmo::zuded::fixtures {
namespace {

const char *const hv_fields[] = {"E_HS", "E_HS_result_nominal_current", "E_HS_result_starting_current",
                                 "E_HS_voltage_drop_nominal", "E_HS_voltage_drop_at_starting",
                                 "E_U_drop_netvermogen", "E_U_drop_smoorspoel"};

class HighVoltage : public LaterResults {
protected:
    void network(int size, int core, int mva)
    {
        model::DataModel &m = model::data_model();
        m.basis_geg_MS.Unet = 10000;
        m.basis_geg_MS.keuze_kortsluitvermogen_voeding = 0;
        m.rail.Cmax_spanning = 1.1;  // IEC 60909-0, medium voltage
        m.rail.doorsnedenr_HS_velmo = size;
        m.rail.kern_HS_velmo = core;
        m.rail.netvermogen_mva_max = mva;
    }
};

// A 400 V motor behind a 10 kV network of 250 MVA: I(10 kV) = I(400 V) × 0.04; the network dips
// by c × S_start / S_k"; a choke of 1 Ω by √3 × 1 Ω × I_start(10 kV) / 10 kV.
TEST_F(HighVoltage, MotorStartAtTheMediumVoltageSide)
{
    Feeder f;
    f.circuit = 10;
    f.kw = 15;
    feeder(f);
    calculate();
    network(3, 1, 250);
    toon_hoogspanning_groep(run, display, false);
    const HoogspanningWaarden &w = run.waarden.hoogspanning;
    ASSERT_FALSE(w.leeg);
    const double in = B().nom_stroom, ia = 7 * in;
    EXPECT_DOUBLE_EQ(w.U_kV, 10);
    EXPECT_NEAR(w.I_nom, in * 0.04, 1e-9);
    EXPECT_NEAR(w.I_start, ia * 0.04, 1e-9);
    EXPECT_EQ(w.R_per_km, 0.78);
    EXPECT_NEAR(w.du_nom, 0.78 * sqrt3 * in * 0.04 / 10000 * 100, 1e-9);
    EXPECT_NEAR(w.du_start, 0.78 * sqrt3 * ia * 0.04 / 10000 * 100, 1e-9);
    const double s_start = sqrt3 * 400 * ia;  // VA
    EXPECT_NEAR(w.Z_net, 1.1 * 10000.0 * 10000.0 / 250e6, 1e-12);
    EXPECT_NEAR(w.du_net, 1.1 * s_start / 250e6 * 100, 1e-9);
    EXPECT_NEAR(w.du_smoorspoel, sqrt3 * 1 * ia * 0.04 / 10000 * 100, 1e-9);
    EXPECT_EQ(detail("E_HS"), QStringLiteral("    10"));
    EXPECT_EQ(detail("E_HS_result_nominal_current"), QStringLiteral(" ") + QString::number(in * 0.04, 'f', 0).rightJustified(5));
    EXPECT_EQ(detail("E_U_drop_netvermogen"), services::double_to_label(w.du_net, true, false, 5, 0));
    EXPECT_EQ(detail("E_U_drop_smoorspoel"), services::double_to_label(w.du_smoorspoel, true, false, 5, 1));
}

// Other loads have no start; the caption names the network power. A medium-voltage zuded size
// outside the table takes the nearest size of it; a network power of 0 is taken as 250 MVA.
TEST_F(HighVoltage, OtherLoadAndSizesOutsideTheTable)
{
    feeder(Feeder{});
    calculate();
    const struct {
        int size, core;
        double r;
    } sizes[] = {{1, 1, 1.91}, {10, 1, 0.106}, {1, 2, 3.15}, {10, 2, 0.17}, {0, 1, 1.91}, {11, 2, 0.17}};
    for (const auto &s : sizes) {
        network(s.size, s.core, 500);
        toon_hoogspanning_groep(run, display, false);
        EXPECT_EQ(run.waarden.hoogspanning.R_per_km, s.r) << s.size << "/" << s.core;
    }
    EXPECT_EQ(detail("Label546"), QStringLiteral("at 500 MVA"));
    for (const char *field : {"E_HS_result_starting_current", "E_HS_voltage_drop_at_starting", "E_U_drop_netvermogen",
                              "E_U_drop_smoorspoel"})
        EXPECT_EQ(detail(field), QStringLiteral("  -")) << field;

    Feeder motor;
    motor.circuit = 10;
    motor.kw = 15;
    feeder(motor);
    calculate();
    network(3, 1, 0);
    model::data_model().rail.netvermogen_mva_max = 0;
    toon_hoogspanning_groep(run, display, false);
    EXPECT_EQ(model::data_model().rail.netvermogen_mva_max, 250);
    EXPECT_NEAR(run.waarden.hoogspanning.Z_net, 1.1 * 1e8 / 250e6, 1e-12);
}

// Single-phase, DC, a stopped run and the driver's own blanking all leave the group blank.
TEST_F(HighVoltage, BlankedUnlessAcThreePhase)
{
    const struct {
        const char *name;
        bool three_phase, ac, stop, leeg;
    } cases[] = {
        {"single_phase", false, true, false, false},
        {"dc", false, false, false, false},
        {"stopped", true, true, true, false},
        {"blanked_by_driver", true, true, false, true},
    };
    Feeder f;
    f.circuit = 10;
    f.kw = 15;
    feeder(f);
    calculate();
    network(3, 1, 250);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        B().fasen_is_3 = c.three_phase;
        B().acdc_is_ac = c.ac;
        run.stop = c.stop;
        AfgaandDisplay shown;
        toon_hoogspanning_groep(run, shown, c.leeg);
        EXPECT_TRUE(run.waarden.hoogspanning.leeg);
        EXPECT_EQ(detail_window_text(shown, QStringLiteral("Label522")), QString());
        EXPECT_TRUE(detail_window_has(shown, QStringLiteral("Label500")));
        for (const char *field : hv_fields)
            EXPECT_EQ(detail_window_text(shown, QString::fromLatin1(field)), QStringLiteral(" -  ")) << field;
    }
}

} // namespace
} // namespace velmo::zuded::fixtures
