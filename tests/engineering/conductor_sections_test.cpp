// Protective-earth, neutral and screen cross-sections.
#include "engineering/conductor_sections.h"
#include "message_recorder.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "model/program_state.h"
#include "services/language.h"
#include "size_series_fixture.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::engineering;

namespace {

class ConductorSections : public velmo::test::SizeSeriesFixture {
protected:
    double earth(int choice, double phase_mm2, int fixed = 0, int type_row = 9, bool copper = true)
    {
        return bepaal_aarde_doorsnede_bij_fasedoorsnede({1, 0, QString()}, choice, type_row,
                                                        velmo::test::size_number_of(phase_mm2), fixed,
                                                        parallel, copper, error);
    }
    int parallel = 1;
    bool error = false;
};

} // namespace

// IEC 60364-5-54 Table 54.2: minimum protective conductor of the same material, S up to
// 16 mm²: S; up to 35 mm²: 16 mm²; above: S/2. The thinnest copper table is that minimum,
// rounded up to the next size of the series; the "half" construction never falls below it.
TEST_F(ConductorSections, EarthTablesMeetTable54_2)
{
    const model::BySizeNr<double> &series = model::conductor_tables().sizes.mm2AWG;
    for (int n = 1; n <= model::max_size_nr; ++n) {
        const double phase = series[n];
        const double minimum = phase <= 16 ? phase : phase <= 35 ? 16 : phase / 2;
        int next = 1;
        while (series[next] < minimum)
            ++next;
        EXPECT_EQ(earth(3, phase), series[next]) << phase;
        EXPECT_GE(earth(2, phase), minimum) << phase;
    }
    const struct { double phase; double pe; } half[] = {
        {1.5, 1.5}, {10, 10}, {16, 16}, {25, 16}, {35, 25}, {50, 25}, {95, 50}, {240, 120}};
    for (const auto &c : half)
        EXPECT_EQ(earth(2, c.phase), c.pe) << c.phase;
    EXPECT_FALSE(error);
}

TEST_F(ConductorSections, ChoicesAndTheirFaults)
{
    velmo::test::MessageRecorder recorder;
    model::CrossSectionSet &s = model::conductor_tables().sections.mm2awg;
    const int n95 = velmo::test::size_number_of(95);
    s.aarde_thinnest_Cu_doorsnede[n95] = 16;
    s.aarde_thinnest_Al_doorsnede[n95] = 25;
    s.aarde_by3_doorsnede[n95] = 48;
    EXPECT_EQ(earth(0, 95), 0);
    EXPECT_EQ(earth(1, 95), 95);
    EXPECT_EQ(earth(3, 95), 16);
    EXPECT_EQ(earth(3, 95, 0, 9, false), 25);
    EXPECT_EQ(earth(4, 95), 48);
    EXPECT_EQ(earth(5, 95, velmo::test::size_number_of(16)), 16);
    EXPECT_TRUE(recorder.messages.empty());

    EXPECT_EQ(earth(5, 95, 0), 0.25);  // fixed size number 0: error 37378, size number 1
    EXPECT_EQ(earth(1, 95, 40), 95);  // a stored fixed number above 31 is reported as well
    EXPECT_EQ(earth(7, 95), 0);       // unknown choice: error 36777, no earth
    const QStringList texts = recorder.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error 37378")));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Error 37378")));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Error 36777")));

    // Phase size numbers outside the series give no conductor; user rows use their own table.
    EXPECT_EQ(bepaal_aarde_doorsnede_bij_fasedoorsnede({1, 0, QString()}, 1, 9, 0, 0, parallel, true, error), 0);
    EXPECT_EQ(bepaal_aarde_doorsnede_bij_fasedoorsnede({1, 0, QString()}, 1, 9, 32, 0, parallel, true, error), 0);
    make_type(3, "CU").aarde_doorsnede[n95] = 35;
    EXPECT_EQ(earth(0, 95, 0, 3), 35);
}

TEST_F(ConductorSections, HalfNeutralOfSingleCoreCablesUsesHalfTheCables)
{
    model::lijst2 &single = model::data_model().zlk_afgaand;
    const bool saved_single = single.een_aderig;
    const int saved_setting = model::program_state().aardenul_enkeladerig_werkelijkhalvedoorsnede;
    single.een_aderig = true;
    model::program_state().aardenul_enkeladerig_werkelijkhalvedoorsnede = 1;
    parallel = 3;
    const int n95 = velmo::test::size_number_of(95);
    EXPECT_EQ(bepaal_nul_doorsnede_bij_fasedoorsnede({1, 0, QString()}, 2, 9, n95, 0, parallel, true, error), 95);
    EXPECT_EQ(parallel, 2);
    parallel = 1;
    EXPECT_EQ(bepaal_nul_doorsnede_bij_fasedoorsnede({1, 0, QString()}, 2, 9, n95, 0, parallel, true, error), 50);
    single.een_aderig = saved_single;
    model::program_state().aardenul_enkeladerig_werkelijkhalvedoorsnede = saved_setting;
}

TEST_F(ConductorSections, ScreenByKindAndMaterials)
{
    velmo::test::MessageRecorder recorder;
    model::CrossSectionSet &s = model::conductor_tables().sections.mm2awg;
    const int n = velmo::test::size_number_of(95);
    s.afscherming_CuCu_HD604_doorsnede[n] = 16;
    s.afscherming_CuCu_HD603_doorsnede[n] = 17;
    s.afscherming_CuSt_doorsnede[n] = 18;
    s.afscherming_CuAl_thinner_doorsnede[n] = 19;
    s.afscherming_CuSt_thinnest_doorsnede[n] = 20;
    s.afscherming_CuCu_thinnest_doorsnede[n] = 10;
    s.afscherming_CuCu_thinnest_sc_doorsnede[n] = 16;
    make_type(9, "CU", "ST");
    make_type(10, "CU GRAFEEN", "AL");
    make_type(11, "CU", "CU");
    model::lijst2 k;
    auto screen = [&](int row, int kind) {
        k.velmotype_volgnr = row;
        k.afgeschermd = kind;
        return bepaal_afscherming_doorsnede_bij_fasedoorsnede(1, 0, QString(), k, n, 1, 2);
    };
    EXPECT_EQ(screen(9, 1), 18);
    EXPECT_EQ(screen(10, 1), 16);
    EXPECT_EQ(screen(10, 2), 17);
    EXPECT_EQ(screen(10, 20), 19);
    EXPECT_EQ(screen(10, 30), 20);
    EXPECT_EQ(screen(11, 30), 10);
    EXPECT_EQ(k.een_aderig_afgschermd_isx3gedaan, 0);
    k.een_aderig = true;
    EXPECT_EQ(screen(11, 30), 48);
    EXPECT_EQ(k.een_aderig_afgschermd_isx3gedaan, 1);
    s.afscherming_CuCu_thinnest_sc_doorsnede[n] = 35;
    EXPECT_EQ(screen(11, 30), 35);
    EXPECT_EQ(k.een_aderig_afgschermd_isx3gedaan, 0);
    EXPECT_TRUE(recorder.messages.empty());

    k.een_aderig = false;
    EXPECT_EQ(screen(11, 0), 0);  // program error 980163
    EXPECT_EQ(screen(11, 60), 16);  // reset to 1 by the check, then HD 604
    EXPECT_EQ(k.afgeschermd, 1);
    k.afgeschermdvastedoorsnedenr = 0;
    EXPECT_EQ(screen(11, 40), 0.25);
    EXPECT_EQ(k.afgeschermdvastedoorsnedenr, 1);
    const QStringList texts = recorder.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("program error 980163/1/2|Screened is0, cross section number is ") + QString::number(n));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Error 36779")));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Error 37380/1/2")));
}

TEST(ScreenSetters, NormalScreenOfTheCountry)
{
    const int saved = services::land;
    int choice = 0;
    services::land = 0;
    zet_afschermd_normaal(choice);
    EXPECT_EQ(choice, 1);
    services::land = 2;
    zet_afschermd_normaal(choice);
    EXPECT_EQ(choice, 2);
    model::lijst2 k;
    maak_velmo_afgeschermd_ipv_aarde(k);
    EXPECT_EQ(k.afgeschermd, 2);
    EXPECT_EQ(k.aarde, 0);
    maak_velmo_metaarde_ipv_afgeschermd(k);
    EXPECT_EQ(k.afgeschermd, 0);
    EXPECT_EQ(k.aarde, 1);
    services::land = saved;
}
