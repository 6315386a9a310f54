// A real New with the shipped data and the engineering steps the program installs at start:
// the type rows carry their derived properties, the rating series are read and the ground
// cycle is spread.
#include "engineering/new_project_steps.h"
#include "engineering/zuded_dimensions.h"
#include "model/lijst2.h"
#include "message_recorder.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/initialize_variables.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"
#include "services/settings_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velmo::engineering {
namespace {

class NewProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_folder = model::dir_data_alg;
        saved_language = services::taal;
        services::taal = 1;
        model::dir_data_alg = QStringLiteral(VELMO_SOURCE_DATA_DIR "/DataAlg");
        install_new_project_steps();
        options = model::program_initialize_options();
        options.closing_pause_ms = 0;
        options.definition.halt_when_missing = false;
        set_voltage_settings({{"Voltage_MS", "10000"}, {"Voltage_LS", "400"}, {"Hz", "50"}, {"ACDC", "AC"}});
    }
    void TearDown() override
    {
        model::install_initialize_hooks({});
        model::dir_data_alg = saved_folder;
        services::taal = saved_language;
    }
    // Replaces the four default-voltage settings and the older "voltage" by `values` (the others empty).
    static void set_voltage_settings(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const char *name : {"Voltage_MS", "Voltage_LS", "Hz", "ACDC", "voltage"})
            services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name), QString());
        for (const auto &[name, value] : values)
            services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name),
                                        QString::fromLatin1(value));
    }
    static QString voltage_setting(const char *name)
    {
        return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
    }
    bool run_new() { return model::initialize_variables(model::dir_data_alg + QStringLiteral("/velmo.def"), 0, options); }

    model::InitializeOptions options;
    QString saved_folder;
    int saved_language = 1;
};

const model::velmotype &type_row(int r) { return model::velmotypen()[r]; }

QString insulation_of_row(int r) { return type_row(r).isolatie_materiaal[1].text().toUpper(); }

// The derived columns of every row, to compare two News.
std::vector<double> derived_type_columns()
{
    std::vector<double> values;
    for (int r = 1; r <= model::velmotypen_aantal; ++r) {
        const model::velmotype &t = type_row(r);
        values.insert(values.end(),
                      {double(t.velmomaxbedrijfstemp), double(t.velmomaxkortsltemp), t.soortelijke_weerstand_fase,
                       t.soortelijke_weerstand_versus_temp_fase, t.soortelijke_weerstand_afscherming,
                       t.faktor_thermische_belasting_isolatie_lucht, t.faktor_thermische_belasting_isolatie_grond,
                       t.isolatie_wgc});
    }
    return values;
}

TEST_F(NewProject, EveryShippedTypeRowCarriesItsTemperaturesAndTheFilesResistivity)
{
    test::MessageRecorder recorder;
    ASSERT_TRUE(run_new());
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(model::velmotypen_aantal, 50);

    int pvc = 0, xlpe = 0;
    for (int r = 9; r <= model::velmotypen_aantal; ++r) {
        const model::velmotype &t = type_row(r);
        SCOPED_TRACE(t.serienr);
        EXPECT_GT(t.velmomaxbedrijfstemp, 0);
        EXPECT_GE(t.velmomaxkortsltemp, t.velmomaxbedrijfstemp);
        EXPECT_GT(t.faktor_thermische_belasting_isolatie_lucht, 0.001);
        const bool own_limit = t.velmomaxbedrijfstemp_afwijkend != 0 && t.velmomaxbedrijfstemp_afwijkend != 99;
        // IEC 60364-5-52 Table 52.1: PVC 70 °C, XLPE 90 °C; IEC 60364-4-43: XLPE 250 °C in a
        // short circuit.
        // The fire-retention column holds 99 for "none" or a rating in minutes; a zuded that
        // takes it over is in a fire only for a rating.
        EXPECT_TRUE(t.functiebehoud == 99 || t.functiebehoud >= 30) << t.functiebehoud;
        model::lijst2 zuded;
        zuded.temp_amb = 30;
        zuded.is_fb = t.functiebehoud;
        if (t.functiebehoud == 99) {
            EXPECT_EQ(omgevingstemp_bij_brandduur(zuded), 30);
        } else {
            EXPECT_GT(omgevingstemp_bij_brandduur(zuded), 400);
        }
        if (insulation_of_row(r) == QLatin1String("PVC") && !own_limit) {
            EXPECT_EQ(t.velmomaxbedrijfstemp, 70);
            ++pvc;
        }
        if (insulation_of_row(r) == QLatin1String("XLPE") && !own_limit) {
            EXPECT_EQ(t.velmomaxbedrijfstemp, 90);
            EXPECT_EQ(t.velmomaxkortsltemp, 250);
            ++xlpe;
        }
        // The definition file's resistivities (IEC 60028 annealed copper, IEC 60889 aluminium),
        // not the ones in force before it was read.
        const QString core = t.kern_materiaal.text().toUpper();
        if (core == QLatin1String("CU")) {
            EXPECT_DOUBLE_EQ(t.soortelijke_weerstand_fase, 0.017241);
        }
        if (core == QLatin1String("AL")) {
            EXPECT_DOUBLE_EQ(t.soortelijke_weerstand_fase, 0.028264);
        }
    }
    EXPECT_GT(pvc, 0);
    EXPECT_GT(xlpe, 0);

    // The zuded records read from the file take their type's limit.
    const model::DataModel &m = model::data_model();
    for (const model::lijst2 *zuded : {&m.zlk_afgaand, &m.zlk_voorbev, &m.zlk_trunk[2000], &m.zlk_paramset[7]}) {
        EXPECT_GT(zuded->temp_core_maxbedrijfstemp, 0);
        EXPECT_EQ(zuded->temp_core_maxbedrijfstemp, type_row(zuded->velmotype_volgnr).velmomaxbedrijfstemp);
    }
    // The ground cycle of the file's 100 %: full load in the day's peak hours, a quarter at night.
    EXPECT_EQ(m.zlk_afgaand.grond_intermittend_array[6], 100);
    EXPECT_EQ(m.zlk_afgaand.grond_intermittend_array[0], 25);

    // Standard ratings of IEC 60269 fuses and IEC 60898 circuit breakers.
    const auto holds = [](const model::RatingSeries &series, double rating) {
        return std::find(series.range.begin() + 1, series.range.begin() + 1 + series.aantal, rating)
               != series.range.begin() + 1 + series.aantal;
    };
    const model::ProgramState &p = model::program_state();
    for (double rating : {16.0, 25.0, 63.0, 100.0, 250.0})
        EXPECT_TRUE(holds(p.zekering, rating)) << rating;
    for (double rating : {6.0, 10.0, 16.0, 32.0, 63.0})
        EXPECT_TRUE(holds(p.automaat, rating)) << rating;
    EXPECT_GT(p.zekering_trafo.aantal, 0);
}

TEST_F(NewProject, TwoNewsGiveTheSameDerivedValues)
{
    test::MessageRecorder recorder;
    ASSERT_TRUE(run_new());
    const std::vector<double> first = derived_type_columns();
    ASSERT_TRUE(run_new());
    EXPECT_EQ(derived_type_columns(), first);
}

// The default network of the user's settings reaches every place that follows it.
TEST_F(NewProject, PlacesGetTheNetworkOfTheSettings)
{
    const struct {
        const char *name;
        std::initializer_list<std::pair<const char *, const char *>> settings;
        int volts, hertz;
        bool ac;
        int questions;  // error messages before the question
    } cases[] = {
        {"the four settings", {{"Voltage_MS", "20000"}, {"Voltage_LS", "400"}, {"Hz", "50"}, {"ACDC", "AC"}}, 400, 50, true, 0},
        {"a 60 Hz DC network", {{"Voltage_MS", "10000"}, {"Voltage_LS", "230"}, {"Hz", "60"}, {"ACDC", "DC"}}, 230, 60, false, 0},
        {"only the older voltage setting", {{"voltage", "230"}}, 230, 50, true, 0},
        {"a frequency of 0, question closed", {{"Voltage_MS", "10000"}, {"Voltage_LS", "400"}, {"Hz", "0"}, {"ACDC", "AC"}}, 400, 50, true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        set_voltage_settings(c.settings);
        test::MessageRecorder recorder;
        ASSERT_TRUE(run_new());
        EXPECT_EQ(recorder.messages.size(), std::size_t(c.questions)) << recorder.texts().join(QLatin1Char('\n')).toStdString();
        const model::DataModel &m = model::data_model();
        for (const model::lijst1 *base : {&m.basis_geg_afgaand, &m.basis_geg_trafo, &m.basis_geg_generator[6],
                                          &m.basis_geg_trunk[0], &m.basis_geg_branch[2000], &m.basis_geg_supply,
                                          &m.basis_geg_paramset[2000]}) {
            EXPECT_EQ(base->Unet, c.volts);
            EXPECT_EQ(base->freq, c.hertz);
            EXPECT_EQ(base->acdc_is_ac, c.ac);
        }
        EXPECT_EQ(m.basis_geg_voorbev.freq, c.hertz);
        EXPECT_GE(m.basis_geg_MS.Unet, 10000);
    }
    // The older setting was carried over into the new ones.
    set_voltage_settings({{"voltage", "230"}});
    ASSERT_TRUE(run_new());
    EXPECT_EQ(voltage_setting("Voltage_LS"), QStringLiteral("230"));
    EXPECT_EQ(voltage_setting("Voltage_MS"), QStringLiteral("10000"));
    EXPECT_EQ(voltage_setting("Hz"), QStringLiteral("50"));
    EXPECT_EQ(voltage_setting("ACDC"), QStringLiteral("AC"));
}

} // namespace
} // namespace velmo::engineering
