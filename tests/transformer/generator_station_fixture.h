#pragma once
// A station from a New with the shipped data with the generator part in use: every slot empty
// until a test puts in its own sets, on the shipped 630 kVA unit.
#include "station_fixture.h"

#include "engineering/generator_impedance.h"
#include "sizing/impedance.h"
#include "support/station_generator.h"
#include "transformer/bereken_transformator.h"

#include <complex>

namespace velmo::transformer::fixtures {

class GeneratorStation : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        model::project_globals().trafoform_generator_is_actief = 1;
        model::project_globals().trafoform_gensub_is_actief = 0;
        // The shipped data fill every slot with an emergency set of 500 kVA; a test puts in its own.
        model::lijst31 &rail = model::data_model().rail;
        for (int i = 1; i <= model::max_generator; ++i) {
            rail.kVA_generator[i] = 0;
            rail.generator_is_emergency[i] = false;
        }
        // The transformer part stays as the shipped data have it, with a 630 kVA unit.
        station({630, 4, 4600}, 10000, 500, 250);
    }

    // Generator `i` of `kva` at cos φ 0.8 with X"d of `xd_percent` % on its rating, on a 10 m
    // zuded; a set with excitation support that may feed alone, without a maker's λ (3).
    static void generator(int i, int kva, double xd_percent)
    {
        const bool pv = model::data_model().rail.Generator_is_pv[i];
        test::generator_in_slot(i, kva, xd_percent, false, pv);
    }
    static void zonder_trafo() { model::project_globals().trafoform_trafo_is_actief = 0; }

    // R + jX of generator `i` by its power's R/X rule, corrected by IEC 60909-0 (18):
    // K_G = cmax / (1 + x"d·sin φ_rG) with cmax 1.10 and the rated cos φ_rG 0.8 of a set.
    static std::complex<double> z_generator(int i)
    {
        const model::DataModel &m = model::data_model();
        const model::lijst1 &b = m.basis_geg_generator[i];
        double r = 0, x = 0;
        engineering::bepaal_R_uit_X_generator(b, b.generatorXd, r, x);
        const double xd_pu = x * m.rail.kVA_generator[i] * 1000 / (400.0 * 400);
        return cmax / (1 + xd_pu * 0.6) * std::complex<double>{r, x};
    }
    // R + jX of generator `i`'s zuded as the last run sized it, at its operating temperature.
    static std::complex<double> z_zuded(int i)
    {
        const model::lijst2 &k = model::data_model().zlk_generator[i];
        return {k.zlk_R, k.zlk_XL};
    }
    // R + jX of a zuded of the last run at 20 °C, which the largest currents take (IEC 60909-0).
    static std::complex<double> z_koud(const model::lijst2 &k, const model::lijst1 &b)
    {
        double r = 0, x = 0, xc = 0, loss = 0;
        bool stop = false;
        sizing::bepaal_impedantie({3, 33, QString()}, sizing::geleider_fase, k, b,
                                  {.size = k.doorsnedenr, .parallel = k.parallel, .length = k.lengte, .temperature = 20,
                                   .error_number = 1},
                                  {r, x, xc, loss}, stop);
        EXPECT_FALSE(stop);
        return {r, x};
    }
    static std::complex<double> z_zuded_koud(int i)
    {
        const model::DataModel &m = model::data_model();
        return z_koud(m.zlk_generator[i], m.basis_geg_generator[i]);
    }
    bool run() { return bereken_transformator(0, 0, QString(), false, 3, true); }
    void expect_no_messages()
    {
        EXPECT_TRUE(user->messages().empty()) << user->messages().front().line1.toStdString();
    }
};

} // namespace velmo::transformer::fixtures
