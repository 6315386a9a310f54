// Engineering values of a New project made from the shipped data folder, against the published
// tables of the standards.
#include "engineering/k_factor.h"
#include "engineering/material_properties.h"
#include "engineering/rating_series.h"
#include "engineering/resistance_corrections.h"
#include "model/conductor_tables.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/initialize_variables.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/veiligheid_range.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "support/scripted.h"

#include "support/shipped_new_project.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <limits>

namespace velmo::engineering {
namespace {

class ShippedNewProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::use_shipped_new_project());
        zuded = model::data_model().zlk_afgaand;
    }

    // The first list type with this conductor and (English) insulation; 0 when there is none.
    static int type_row(const char *conductor, const char *insulation = nullptr)
    {
        for (int row = 9; row <= model::velmotypen_aantal; ++row) {
            const model::velmotype &t = model::velmotypen()[row];
            if (services::strupr(t.kern_materiaal.text()) != QLatin1String(conductor))
                continue;
            if (!insulation || services::strupr(t.isolatie_materiaal[1].text()) == QLatin1String(insulation))
                return row;
        }
        return 0;
    }
    // The size number of a nominal section in the active (mm²) series; 0 when it has none.
    static int size_number(double mm2)
    {
        const auto &sizes = model::conductor_tables().sizes;
        for (int n = 1; n <= sizes.doorsneden_aantal; ++n)
            if (qAbs(sizes.mm2AWG[n] - mm2) < 1e-9)
                return n;
        return 0;
    }
    // Ω/km at 20 °C of the phase conductor from the settings' resistivity of its material and
    // the corrections.
    double resistance_20(double mm2) const
    {
        double rho = 0;
        double alpha = 0;
        bepaal_soortelijke_weerstand(zuded.velmotype_volgnr, model::velmotypen()[zuded.velmotype_volgnr].kern_materiaal,
                                     rho, alpha);
        doe_weerstandcorrigerenvoor_IEC60228(zuded, mm2, 0, rho);
        doe_weerstandcorrigerenvoor_flexible(zuded, mm2, 0, rho);
        return rho / mm2 * 1000;
    }

    model::lijst2 zuded;
};

struct Iec60228Row {
    double mm2;
    double ohm_per_km;
};

// IEC 60228 Table 2: class 2 (stranded) plain copper, maximum resistance at 20 °C.
constexpr Iec60228Row class2_copper[] = {
    {0.5, 36.0},   {0.75, 24.5},  {1, 18.1},      {1.5, 12.1},    {2.5, 7.41},    {4, 4.61},
    {6, 3.08},     {10, 1.83},    {16, 1.15},     {25, 0.727},    {35, 0.524},    {50, 0.387},
    {70, 0.268},   {95, 0.193},   {120, 0.153},   {150, 0.124},   {185, 0.0991},  {240, 0.0754},
    {300, 0.0601}, {400, 0.0470}, {500, 0.0366},  {630, 0.0283},
};
// IEC 60228 Table 2: class 2 aluminium.
constexpr Iec60228Row class2_aluminium[] = {
    {10, 3.08},    {16, 1.91},    {25, 1.20},     {35, 0.868},    {50, 0.641},    {70, 0.443},
    {95, 0.320},   {120, 0.253},  {150, 0.206},   {185, 0.164},   {240, 0.125},   {300, 0.100},
    {400, 0.0778}, {500, 0.0605}, {630, 0.0469},  {800, 0.0367},  {1000, 0.0291}, {1200, 0.0247},
};
// IEC 60228 Table 3: class 5 (flexible) plain copper.
constexpr Iec60228Row class5_copper[] = {
    {0.5, 39.0},   {0.75, 26.0},  {1, 19.5},      {1.5, 13.3},    {2.5, 7.98},    {4, 4.95},
    {6, 3.30},     {10, 1.91},    {16, 1.21},     {25, 0.780},    {35, 0.554},    {50, 0.386},
    {70, 0.272},   {95, 0.206},   {120, 0.161},   {150, 0.129},   {185, 0.106},   {240, 0.0801},
    {300, 0.0641}, {400, 0.0486}, {500, 0.0384},  {630, 0.0287},
};

// The shipped definition file sets ρ Cu = 0.017241, and a New switches the correction on: the
// corrected resistance must still be the standard's, within 0.5 %.
// A type sized at a warmer conductor than its own description states carries too much: every
// shipped type that names its temperature runs at that temperature (bare conductors and the
// superconductor name the temperatures of their own kind; a starting zuded carries its current
// only for the start).
TEST_F(ShippedNewProject, TypesRunAtTheTemperatureTheirDescriptionGives)
{
    const QRegularExpression degrees(QStringLiteral(", (\\d+) \u00B0C, "));
    int checked = 0;
    for (int row = 9; row <= model::velmotypen_aantal; ++row) {
        const model::velmotype &t = model::velmotypen()[row];
        const QString description = t.omschr_lang[1].text();
        const QRegularExpressionMatch m = degrees.match(description);
        const QString insulation = services::strupr(t.isolatie_materiaal[1].text());
        if (!m.hasMatch() || insulation == QLatin1String("AIR") || insulation == QLatin1String("CYROGENE")
            || t.toepassing == 88)
            continue;
        EXPECT_EQ(t.velmomaxbedrijfstemp, m.captured(1).toInt()) << t.serienr << " " << description.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST_F(ShippedNewProject, CorrectedConductorResistanceIsIec60228)
{
    ASSERT_TRUE(model::program_state().weerstandcorrigerenvooriec60228);
    ASSERT_EQ(model::program_state().elektrische_weerstand_coeff_Cu, 0.017241);
    const auto check = [&](const char *what, const auto &table) {
        for (const Iec60228Row &row : table) {
            SCOPED_TRACE(std::string(what) + " " + std::to_string(row.mm2) + " mm²");
            ASSERT_NE(size_number(row.mm2), 0) << "a size of the series";
            EXPECT_NEAR(resistance_20(row.mm2), row.ohm_per_km, row.ohm_per_km * 0.005);
        }
    };
    zuded.velmotype_volgnr = type_row("CU");
    ASSERT_NE(zuded.velmotype_volgnr, 0);
    zuded.flexibel = 2;
    check("class 2 Cu", class2_copper);
    zuded.flexibel = 5;
    check("class 5 Cu", class5_copper);
    zuded.velmotype_volgnr = type_row("AL");
    ASSERT_NE(zuded.velmotype_volgnr, 0);
    zuded.flexibel = 2;
    check("class 2 Al", class2_aluminium);

    // Without the correction the settings' resistivity means what it says.
    model::program_state().weerstandcorrigerenvooriec60228 = false;
    EXPECT_NEAR(resistance_20(10), 28.264 / 10, 1e-9);
    model::program_state().weerstandcorrigerenvooriec60228 = true;
}

// IEC 60364-4-43 Table 43A: k from the maximum operating to the final short-circuit
// temperature, PVC above 300 mm² to 140 °C only. The standard rounds to whole units from
// slightly different material constants (aluminium XLPE comes to 94.6).
TEST_F(ShippedNewProject, KFactorIsTable43A)
{
    const struct {
        const char *conductor;
        const char *insulation;
        double mm2;
        double k;
    } cases[] = {
        {"CU", "PVC", 240, 115}, {"CU", "PVC", 400, 103}, {"CU", "XLPE", 240, 143}, {"CU", "XLPE", 400, 143},
        {"AL", "PVC", 240, 76},  {"AL", "PVC", 400, 68},  {"AL", "XLPE", 240, 94},  {"AL", "XLPE", 400, 94},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.conductor) + " " + c.insulation + " " + std::to_string(c.mm2));
        zuded.velmotype_volgnr = type_row(c.conductor, c.insulation);
        ASSERT_NE(zuded.velmotype_volgnr, 0);
        zuded.doorsnedenr = size_number(c.mm2);
        zuded.zlk_adertemp = model::velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp;
        zuded.korterelevensduur = 0;
        const double k = bereken_k_faktor_vande_velmo(1, 0, QString(), zuded, QString::fromLatin1(c.conductor), true);
        EXPECT_NEAR(k, c.k, 1.0);
    }
}

// The first protection device type row of a kind; 0 when there is none.
int device_row(int soort)
{
    for (int row = 9; row <= model::veiligheidtypen_aantal; ++row)
        if (model::veiligheidtypen()[row].soort == soort)
            return row;
    return 0;
}

// The shipped series are the standard ratings: IEC 60269-1 for fuses (2 A to 1250 A), the
// R10 series of IEC 60898 and IEC 60947-2 for circuit breakers (6 A upward).
TEST_F(ShippedNewProject, RatingSeriesOfTheDeviceAndParallelDevices)
{
    test::ScriptedScope user;
    model::lijst5 fuse;
    fuse.veiligheidtype_volgnr = 1;  // a user characteristic that is a fuse
    model::lijst5 breaker;
    breaker.veiligheidtype_volgnr = device_row(5);
    ASSERT_NE(breaker.veiligheidtype_volgnr, 0);
    EXPECT_EQ(model::haal_beveiliging_aantal_uit_range(fuse), 26);
    EXPECT_EQ(model::haal_zekering_uit_range(1, fuse), 2);
    EXPECT_EQ(model::haal_zekering_uit_range(7, fuse), 16);
    EXPECT_EQ(model::haal_zekering_uit_range(26, fuse), 1250);
    EXPECT_EQ(model::haal_zekering_uit_range(1, breaker), 6);
    EXPECT_EQ(model::haal_zekering_uit_range(4, breaker), 13);
    const int breakers = model::haal_beveiliging_aantal_uit_range(breaker);
    EXPECT_GT(breakers, 26);
    EXPECT_TRUE(user->messages().empty());
    // One past the series: 0 and the program error.
    user->answer_message(platform::ResultFirst, QStringLiteral("943432"));
    user->answer_message(platform::ResultFirst, QStringLiteral("943432"));
    EXPECT_EQ(model::haal_zekering_uit_range(27, fuse), 0);
    EXPECT_EQ(model::haal_zekering_uit_range(breakers + 1, breaker), 0);
    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[0].line1, QStringLiteral("Program error 943432, max protection devices range exceeded."));

    // The shipped maximum is 4 devices in parallel: 2 × 3 becomes 4 with a notice.
    fuse.fuse_parallel_ingesteld_door_gebruiker = 2;
    fuse.fuse_parallel_ivm_met_fuse_out_of_range = 2;
    bool limited = false;
    EXPECT_EQ(model::fuse_parallel_totaal(fuse, 1007, limited), 4);
    EXPECT_FALSE(limited);
    fuse.fuse_parallel_ivm_met_fuse_out_of_range = 3;
    user->answer_message(platform::ResultFirst, QStringLiteral("1007"));
    EXPECT_EQ(model::fuse_parallel_totaal(fuse, 1007, limited), 4);
    EXPECT_TRUE(limited);
    ASSERT_EQ(user->messages().size(), 3u);
    EXPECT_EQ(user->messages()[2].line2, QStringLiteral("(Errorno. 1007)"));

    // The largest counts Open reads (100 million set by the user) times a count added beyond the
    // series overflow 32 bits: the shipped maximum still holds, and without one the total stays
    // at the largest whole number rather than wrapping to a negative count.
    fuse.fuse_parallel_ingesteld_door_gebruiker = 100'000'000;
    fuse.fuse_parallel_ivm_met_fuse_out_of_range = 100'000'000;
    limited = false;
    user->answer_message(platform::ResultFirst, QStringLiteral("1008"));
    EXPECT_EQ(model::fuse_parallel_totaal(fuse, 1008, limited), 4);
    EXPECT_TRUE(limited);
    model::DefinitionGlobals unlimited = model::definition_globals();
    const model::DefinitionGlobals shipped = unlimited;
    unlimited.veiligheid_parallel_max = 0;
    model::publish_definition_globals(unlimited);
    limited = false;
    EXPECT_EQ(model::fuse_parallel_totaal(fuse, 1009, limited), std::numeric_limits<int>::max());
    fuse.fuse_parallel_ivm_met_fuse_out_of_range = 3;
    fuse.fuse_parallel_ingesteld_door_gebruiker = 7;
    EXPECT_EQ(model::fuse_parallel_totaal(fuse, 1009, limited), 21);
    EXPECT_FALSE(limited);
    model::publish_definition_globals(shipped);
}

} // namespace
} // namespace velmo::engineering
